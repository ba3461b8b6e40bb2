#pragma once
// The game characters that are enabled now, in the order they were enabled; empty when loaded. Lookups answer
// null when nothing matches.

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/items/dressing/character_definition_asset.h"

namespace nelva {

class GameCharacter;

class GameCharacterListAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<GameCharacterListAsset>& type);

  /// Appends, without looking for the character already listed.
  void Register(engine::Ref<GameCharacter> character);
  /// Removes the first occurrence.
  void Unregister(engine::Ref<GameCharacter> character);
  engine::Ref<GameCharacter> GetCharacterByType(CharacterDefinitionAsset::CharacterType type) const;
  /// The `index`-th character of that kind, counting from 0; null when there are fewer.
  engine::Ref<GameCharacter> GetCharacterByType(CharacterDefinitionAsset::CharacterType type, int index) const;
  engine::Ref<GameCharacter> GetCharacterByDefinition(engine::Ref<CharacterDefinitionAsset> def) const;

  std::vector<engine::Ref<GameCharacter>> items;

 protected:
  void OnEnabled() override { items.clear(); }
};

}  // namespace nelva
