#pragma once
// The spawner of the player's characters by character item, with the saved current character. Each item is
// spawned once: later requests for it take the same instance, put it where asked, activate it and report it at
// once, in the clothes it wears. A request that produced no character (no template for the item) is not
// recorded, so that a later request tries again. Records are emptied each time the spawner is loaded. The user
// data, the catalogue and the default character are authored; the user data must keep the current character.

#include <map>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/foundation/config/i_game_item_character_saveable.h"
#include "game/foundation/config/user_data_asset.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_character_spawner.h"

namespace nelva {

class GameItemCharacterSpawner : public GameCharacterSpawner {
 public:
  /// Which template makes which character.
  class TemplateByGameItem {
   public:
    static void Describe(engine::TypeBuilder<TemplateByGameItem>& type);
    engine::Ref<CharacterGameItem> character;
    engine::Ref<engine::Template> characterTemplate;  ///< content key "template"
  };

  /// Items by object id, which stays fixed while they live.
  struct ItemOrder {
    bool operator()(const engine::Ref<CharacterGameItem>& a, const engine::Ref<CharacterGameItem>& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };

  static void Describe(engine::TypeBuilder<GameItemCharacterSpawner>& type);

  /// The saved character's item, or the default one when nothing saved names an item.
  engine::Ref<CharacterGameItem> CurrentCharacter() const;
  /// Saves the item's identifier as the current character.
  void CurrentCharacter(engine::Ref<CharacterGameItem> item);
  /// The live instance of a spawned item; null for an item never spawned.
  engine::Ref<GameCharacter> GetCharacter(engine::Ref<CharacterGameItem> item) const;

  /// No item: the current character. Forwards to the form with a template, with none.
  virtual engine::Ref<GameCharacter> SpawnCharacter(engine::Ref<CharacterGameItem> item, engine::Vector3 position,
                                                    engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent,
                                                    Spawned spawned, bool& asyncLoading);
  /// No template: the item's template from `characterDatas`.
  virtual engine::Ref<GameCharacter> SpawnCharacter(engine::Ref<engine::Template> characterTemplate,
                                                    engine::Ref<CharacterGameItem> item, engine::Vector3 position,
                                                    engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent,
                                                    Spawned spawned, bool& asyncLoading);

  engine::Ref<UserDataAsset> _userConfig;
  IGameItemCharacterSaveable* _saveableUserConfig = nullptr;  ///< `_userConfig` seen as a saveable; run time
  engine::Ref<GameItemsAsset> _gameItemsList;
  engine::Ref<CharacterGameItem> defaultCharacter;
  std::vector<TemplateByGameItem> characterDatas;
  std::vector<engine::Ref<CharacterGameItem>> _spawnedCharacters;  ///< in spawn order
  std::map<engine::Ref<CharacterGameItem>, engine::Ref<GameCharacter>, ItemOrder> _instanceByGameItem;

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
