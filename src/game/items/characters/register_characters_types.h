#pragma once
// Makes the characters' types known to content: the character plug-ins, game characters and their list, the
// character items and spawners, and the character timeline tracks.

namespace nelva {

void RegisterCharactersTypes();

}  // namespace nelva
