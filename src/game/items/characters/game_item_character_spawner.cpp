/*
 * Keeps one character per game item: the first request spawns it, and later ones move and
 * reactivate the same instance. A request without an item falls back to the saved choice, then to
 * `defaultCharacter`. `_spawnedCharacters` and `_instanceByGameItem` are written together and
 * emptied together when the asset is enabled. The saved choice is reached through
 * `_saveableUserConfig`, which `OnEnabled` derives from `_userConfig`, so until that has run only
 * the default is available.
 */
#include "game/items/characters/game_item_character_spawner.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void GameItemCharacterSpawner::TemplateByGameItem::Describe(engine::TypeBuilder<TemplateByGameItem>& type) {
  // `template` is a C++ keyword, so the member needs another name than the one it is described
  // under.
  type.Field("character", &TemplateByGameItem::character).Field("template", &TemplateByGameItem::characterTemplate);
}

void GameItemCharacterSpawner::Describe(engine::TypeBuilder<GameItemCharacterSpawner>& type) {
  type.Base<GameCharacterSpawner>()
      .Field("_userConfig", &GameItemCharacterSpawner::_userConfig)
      .Field("_gameItemsList", &GameItemCharacterSpawner::_gameItemsList)
      .Field("defaultCharacter", &GameItemCharacterSpawner::defaultCharacter)
      .Field("characterDatas", &GameItemCharacterSpawner::characterDatas);
}

void GameItemCharacterSpawner::OnEnabled() {
  // Cleared first, so that a config since removed or replaced leaves no old view behind. The
  // failures below are only logged; the spawner then works with `defaultCharacter`.
  _saveableUserConfig = nullptr;
  if (!_userConfig) {
    engine::Log::Error("UserConfig reference is null in {}", Name());
  } else {
    _saveableUserConfig = dynamic_cast<IGameItemCharacterSaveable*>(_userConfig.Get());
    if (!_saveableUserConfig) {
      engine::Log::Error("UserConfig {} does not implement IGameItemCharacterSaveable interface", _userConfig->Name());
    }
  }
  // Records left from earlier would make `SpawnCharacter` return old references instead of
  // spawning.
  _spawnedCharacters.clear();
  _instanceByGameItem.clear();
}

engine::Ref<CharacterGameItem> GameItemCharacterSpawner::CurrentCharacter() const {
  // The saveable is a view of `_userConfig`; the reference is checked so that a destroyed one is not read.
  if (_saveableUserConfig && _userConfig && _gameItemsList) {
    // A saved ID for which the list has no character item falls through to the default.
    if (CharacterGameItem* saved = _gameItemsList->GetGameItem<CharacterGameItem>(_saveableUserConfig->CurrentCharacter())) {
      return saved;
    }
  }
  return defaultCharacter;
}

void GameItemCharacterSpawner::CurrentCharacter(engine::Ref<CharacterGameItem> item) {
  // A null item is ignored, so the saved choice cannot be cleared this way.
  if (_saveableUserConfig && _userConfig && item) _saveableUserConfig->CurrentCharacter(item->GameItemID());
}

engine::Ref<GameCharacter> GameItemCharacterSpawner::GetCharacter(engine::Ref<CharacterGameItem> item) const {
  // The record is returned as it stands and may refer to a destroyed character, so callers must
  // check `Get()`.
  auto found = _instanceByGameItem.find(item);
  return found == _instanceByGameItem.end() ? nullptr : found->second;
}

engine::Ref<GameCharacter> GameItemCharacterSpawner::SpawnCharacter(engine::Ref<CharacterGameItem> item, engine::Vector3 position,
                                                                    engine::Quaternion rotation,
                                                                    engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                                                    bool& asyncLoading) {
  // The null template makes the other overload choose one from `characterDatas`.
  return SpawnCharacter(nullptr, item, position, rotation, parent, spawned, asyncLoading);
}

engine::Ref<GameCharacter> GameItemCharacterSpawner::SpawnCharacter(engine::Ref<engine::Template> characterTemplate,
                                                                    engine::Ref<CharacterGameItem> item, engine::Vector3 position,
                                                                    engine::Quaternion rotation,
                                                                    engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                                                    bool& asyncLoading) {
  // The item can still be null after this, when there is neither a saved choice nor a default; the
  // steps below therefore check it before reading its name or definition.
  if (!item) item = CurrentCharacter();
  if (!item) {
    engine::Log::Error("no character defined");
    item = defaultCharacter;
  }
  // Only the item is compared: asking for a spawned item with a different template still returns
  // the existing character.
  if (std::find(_spawnedCharacters.begin(), _spawnedCharacters.end(), item) != _spawnedCharacters.end()) {
    const engine::Ref<GameCharacter> instance = GetCharacter(item);
    asyncLoading = false;
    // A destroyed instance is reported as none; the game's spawner drops such records before it gets here.
    if (GameCharacter* live = instance.Get()) {
      engine::SceneObject& object = live->Owner();
      // A reused character stays under the `parent` of the request, while the base spawner moves a
      // new one to `Parent` at the end.
      object.SetParent(parent.Get(), true);
      object.SetPosition(position);
      object.SetRotation(rotation);
      // If the character was disabled, this can run its enable hook, which puts it back in its
      // character list. Its definition is not loaded again and its visibility is not changed.
      object.SetActive(true);
      // Runs before this function returns, so the callback cannot count on the caller already
      // holding the instance.
      if (spawned) spawned(live->DressablePlugin());
    }
    return instance;
  }
  // Provisional: once called, the base spawner clears it and sets it again only when a load has
  // started.
  asyncLoading = true;
  if (!characterTemplate) {
    // The first entry for the item decides, even when its template is missing: that is logged and
    // later entries are not tried. Without an entry the template stays null, and the base spawner
    // returns null.
    for (const TemplateByGameItem& data : characterDatas) {
      if (data.character != item) continue;
      characterTemplate = data.characterTemplate;
      if (!characterTemplate)
        engine::Log::Error("The template to instantiate for {} is missing.", item ? item->Name() : "(none)");
      break;
    }
  }
  const CharacterGameItem* chosen = item.Get();
  // Should `spawned` be called during this call, `GetCharacter` does not know the new character
  // yet, because the records are written afterwards.
  const engine::Ref<GameCharacter> instance = GameCharacterSpawner::SpawnCharacter(
      characterTemplate, chosen ? chosen->CharacterDefinition() : nullptr, position, rotation, parent, spawned, asyncLoading);
  // Only a character that exists counts as spawned: a record of nothing would answer every later request for the
  // item with nothing, and never try again.
  if (instance) {
    // The two records must stay paired: an item in the list but not in the map would be answered
    // with null and not spawned again.
    _spawnedCharacters.push_back(item);
    _instanceByGameItem[item] = instance;
  }
  return instance;
}

}  // namespace nelva
