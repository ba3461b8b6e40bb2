#pragma once
// Follows the current-character-changed event: the character it carries becomes the spawner's current one, which
// saves it. Subscribed while enabled. The spawner is authored; without one the event is ignored.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_item_character_spawner.h"

namespace nelva {

class CharacterGameItemSpawnHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterGameItemSpawnHandler>& type);

  void HandleChangeCurrentCharacter(engine::Ref<CharacterGameItem> item);

  engine::Ref<GameItemCharacterSpawner> _charSpawnerAsset;
  CharacterGameItemGameEventHandle _OnCurrentCharacterChangedEvt;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
