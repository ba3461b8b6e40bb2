#pragma once
// Makes the game items' types known to content: the catalogue, availability and tags.

namespace nelva {

void RegisterItemsTypes();

}  // namespace nelva
