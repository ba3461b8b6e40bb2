#pragma once
// The registry of live characters by character item, and the plug-in through which a character is in it while
// enabled. The plug-in keeps its unit as a game character when fed (null when the unit is not one); asking the
// registry for an item that is not registered answers null.

#include "engine/core/ref.h"
#include "game/foundation/common/asset_registerer.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressing/unit_plugin_registered.h"

namespace nelva {

class CharacterGameItemRegister;

class CharacterGameItemRegisterAsset : public AssetRegisterer<CharacterGameItemRegister, CharacterGameItem> {
 public:
  static void Describe(engine::TypeBuilder<CharacterGameItemRegisterAsset>& type);

  engine::Ref<GameCharacter> GetCharacter(engine::Ref<CharacterGameItem> item) const;
};

class CharacterGameItemRegister
    : public UnitPluginRegistered<CharacterGameItemRegisterAsset, CharacterGameItemRegister, CharacterGameItem> {
 public:
  static void Describe(engine::TypeBuilder<CharacterGameItemRegister>& type);

  engine::Ref<nelva::GameCharacter> GameCharacter() const { return _gameCharacter; }

  void OnSetData() override;

  engine::Ref<nelva::GameCharacter> _gameCharacter;
};

}  // namespace nelva
