#pragma once
// Makes the game shell's types known to content: the entry's permission flow and start-up screen requests, the
// HUD menu and the back key, and the small components that screens are assembled from.

namespace nelva {

void RegisterShellTypes();

void RegisterEntryTypes();
void RegisterHudTypes();
void RegisterScreenTypes();

}  // namespace nelva
