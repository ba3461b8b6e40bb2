/*
 * Keeps the enabled characters in a vector and answers lookups by scanning it from the front.
 * Characters add and remove themselves through their enable and disable hooks, so the order of
 * enabling decides which of several matches is returned. Both scans pass over references that no
 * longer lead to an object.
 */
#include "game/items/characters/game_character_list_asset.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/items/characters/game_character.h"

namespace nelva {

void GameCharacterListAsset::Describe(engine::TypeBuilder<GameCharacterListAsset>& type) { type.Base<engine::Asset>(); }

void GameCharacterListAsset::Register(engine::Ref<GameCharacter> character) { items.push_back(character); }

void GameCharacterListAsset::Unregister(engine::Ref<GameCharacter> character) {
  auto found = std::find(items.begin(), items.end(), character);
  // A character that is not listed changes nothing. Erasing keeps the order of the rest, which the
  // lookup by index relies on.
  if (found != items.end()) items.erase(found);
}

engine::Ref<GameCharacter> GameCharacterListAsset::GetCharacterByType(CharacterDefinitionAsset::CharacterType type) const {
  return GetCharacterByType(type, 0);
}

engine::Ref<GameCharacter> GameCharacterListAsset::GetCharacterByType(CharacterDefinitionAsset::CharacterType type,
                                                                      int index) const {
  int seen = 0;
  for (const engine::Ref<GameCharacter>& character : items) {
    const GameCharacter* live = character.Get();
    if (!live || live->characterType() != type) continue;
    // Counts matches, not positions: in a list of kinds A, B, A, index 1 of kind A returns the
    // third entry.
    if (seen++ == index) return character;
  }
  return nullptr;
}

engine::Ref<GameCharacter> GameCharacterListAsset::GetCharacterByDefinition(engine::Ref<CharacterDefinitionAsset> def) const {
  for (const engine::Ref<GameCharacter>& character : items) {
    const GameCharacter* live = character.Get();
    // A null `def` is compared like any other, so it finds the first live character that has no
    // definition.
    if (live && live->CharacterDefinition() == def) return character;
  }
  return nullptr;
}

}  // namespace nelva
