/*
 * Spawns characters in the outfit that the user's configuration currently names. `SpawnCharacter`
 * resolves that outfit through `GetCurrentOutfit`, writes it into the character's definition and
 * clears a record whose instance is gone, all before the base class does the spawning.
 */
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/characters/game_character.h"

namespace nelva {

void NVGameItemCharacterSpawner::Describe(engine::TypeBuilder<NVGameItemCharacterSpawner>& type) {
  type.Base<GameItemCharacterSpawner>().Field("_lastCharacter", &NVGameItemCharacterSpawner::_lastCharacter);
}

// An empty saved outfit, or a configuration of another type, falls back to the definition's first
// preset. Otherwise the saved id leads to an `OutfitGameItem`, which is asked for the preset that
// suits this character. An empty result means that nothing was found.
std::string NVGameItemCharacterSpawner::GetCurrentOutfit(const engine::Ref<CharacterGameItem>& item) const {
  const CharacterDefinitionAsset* definition = item ? item->CharacterDefinition().Get() : nullptr;
  const auto* saved = dynamic_cast<const NelvaTravelUserConfigAsset*>(_userConfig.Get());
  const std::string career = saved ? saved->CurrentOutfit() : std::string();
  if (career.empty()) {
    return definition && !definition->Data().Presets().empty() ? definition->Data().Presets().front() : std::string();
  }
  const OutfitGameItem* outfits = _gameItemsList ? _gameItemsList->GetGameItem<OutfitGameItem>(career) : nullptr;
  const engine::Ref<NVPresetGameItem> outfit = outfits ? outfits->GetOutfit(engine::Ref<GameItem>(item.Get())) : nullptr;
  return outfit ? outfit->GameItemID() : std::string();
}

engine::Ref<GameCharacter> NVGameItemCharacterSpawner::SpawnCharacter(engine::Ref<CharacterGameItem> item,
                                                                      engine::Vector3 position, engine::Quaternion rotation,
                                                                      engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                                                      bool& asyncLoading) {
  if (!item) item = CurrentCharacter();
  if (item) {
    const std::string outfit = GetCurrentOutfit(item);
    // An empty outfit leaves the definition's first preset as it is, and an empty preset list has
    // no first entry to replace.
    if (CharacterDefinitionAsset* definition = item->CharacterDefinition().Get();
        definition && !outfit.empty() && !definition->Data().Presets().empty()) {
      // Must happen before the base call below, so that the definition already carries the outfit
      // when spawning begins.
      definition->Data().Presets().front() = outfit;
    }
    auto recorded = _instanceByGameItem.find(item);
    // Only a record whose instance no longer exists is dropped; a live one is left for the base
    // class. The item leaves both the map and the list, so the two keep agreeing.
    if (recorded != _instanceByGameItem.end() && !recorded->second) {
      _instanceByGameItem.erase(recorded);
      _spawnedCharacters.erase(std::remove(_spawnedCharacters.begin(), _spawnedCharacters.end(), item), _spawnedCharacters.end());
    }
  }
  // `item` may still be null here, when there is no current character either; it is passed on as
  // it is.
  _lastCharacter = GameItemCharacterSpawner::SpawnCharacter(item, position, rotation, parent, spawned, asyncLoading);
  return _lastCharacter;
}

}  // namespace nelva
