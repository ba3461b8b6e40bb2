/*
 * Passes the item carried by an event on to the spawner while the component is enabled. This
 * changes only the saved choice: no character is spawned or swapped here.
 */
#include "game/items/characters/character_game_item_spawn_handler.h"

#include "engine/content/describe.h"

namespace nelva {

void CharacterGameItemSpawnHandler::Describe(engine::TypeBuilder<CharacterGameItemSpawnHandler>& type) {
  type.Base<engine::Component>()
      .Field("_charSpawnerAsset", &CharacterGameItemSpawnHandler::_charSpawnerAsset)
      .Field("_OnCurrentCharacterChangedEvt", &CharacterGameItemSpawnHandler::_OnCurrentCharacterChangedEvt)
      .Method("HandleChangeCurrentCharacter", &CharacterGameItemSpawnHandler::HandleChangeCurrentCharacter);
}

void CharacterGameItemSpawnHandler::OnEnabled() {
  _OnCurrentCharacterChangedEvt.AddEventListener({this, &CharacterGameItemSpawnHandler::HandleChangeCurrentCharacter});
}

void CharacterGameItemSpawnHandler::OnDisabled() {
  // Must name the same object and method as `OnEnabled`; otherwise the subscription would outlast
  // the enabled state.
  _OnCurrentCharacterChangedEvt.RemoveEventListener({this, &CharacterGameItemSpawnHandler::HandleChangeCurrentCharacter});
}

void CharacterGameItemSpawnHandler::HandleChangeCurrentCharacter(engine::Ref<CharacterGameItem> item) {
  // A null item is passed on as well; the spawner ignores it and keeps the saved choice.
  if (GameItemCharacterSpawner* spawner = _charSpawnerAsset.Get()) spawner->CurrentCharacter(item);
}

}  // namespace nelva
