#pragma once
// The selected character's record: which child is chosen, the career she wears and its outfit preset, and the
// pictures the interface shows for them (the career's icon, the outfit's thumbnail). It follows the
// character-selected event from its load and, once `Init` has run, every finished dressing of the chosen child;
// every change raises `OnCharacterConfigChanged`, and so does each picture when it arrives.
//
// The record is empty until `Init` and after `Reset`. A picture that arrives after the record has moved on to
// another career or outfit is dropped, so that the record never shows the picture of what was worn before. The
// careers service, the spawner and the catalogue are authored; the events may be unset. The record holds one
// load of each picture it shows and gives it back when it moves on, forgets, or is unloaded.

#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "game/foundation/events/game_event.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/dressing/dressable_entity_game_events.h"

namespace nelva {

class GameItemCharacterSpawner;
class GameItemsAsset;
class GameItemType;
class OutfitsManager;
class TagAsset;

class CharacterConfig : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CharacterConfig>& type);

  engine::Ref<engine::ui::Sprite> Icon() const { return icon; }
  engine::Ref<engine::ui::Sprite> Thumbnail() const { return thumbnail; }
  engine::Ref<CharacterGameItem> CurrentChar() const { return currentCharacter; }
  engine::Ref<OutfitGameItem> CurrentCareer() const { return currentCareer; }
  engine::Ref<NVPresetGameItem> Outfit() const { return outfit; }
  /// The career's name key; empty without a career.
  std::string CareerNameKey() const;
  /// The character item's asset name; empty without a character.
  std::string CharacterName() const;
  /// The career's colour; white without a career.
  engine::Color IconColor() const;

  /// Forgets the record, starts following the dressings too, and takes the spawner's current character as if it
  /// had just been chosen.
  void Init();
  /// Forgets character, career and outfit.
  void Reset();
  /// Makes `preset` the current outfit and its career the current career; none or the current outfit is ignored.
  void SetCareer(engine::Ref<NVPresetGameItem> preset);
  /// Loads the career's icon and the outfit's thumbnail again.
  void RefreshInfo();

  void OnCharacterSelectedReaction(engine::Ref<CharacterGameItem> character);
  void OnDressableEntityCompletedReaction(engine::Ref<DressableEntity> entity, std::vector<std::string> before,
                                          std::vector<std::string> after);

  void OnEnabled() override;
  void OnDisabled() override;

  DressableEntityCompletedGameEventHandle OnDressableEntityCompleted;
  CharacterGameItemGameEventHandle selectCharacter_Evt;
  engine::Ref<GameEvent> OnCharacterConfigChanged;
  engine::Ref<OutfitsManager> outfitsManager;
  engine::Ref<GameItemCharacterSpawner> _nvCharSpawner;
  engine::Ref<GameItemsAsset> _itemList;
  engine::Ref<TagAsset> outfitTag;
  engine::Ref<GameItemType> _gameItemType;
  engine::Ref<NVPresetGameItem> outfit;             ///< run time
  engine::Ref<CharacterGameItem> currentCharacter;  ///< run time
  engine::Ref<OutfitGameItem> currentCareer;        ///< run time
  engine::Ref<engine::ui::Sprite> icon;             ///< run time, loaded
  engine::Ref<engine::ui::Sprite> thumbnail;        ///< run time, loaded

 private:
  void IconArrived(engine::Ref<engine::ui::Sprite> sprite);
  void ThumbnailArrived(engine::Ref<engine::ui::Sprite> sprite);
  void Changed() const;
  void Forget();

  bool followingDressings_ = false;
  engine::AssetReference iconLoad_;       ///< the icon load held by the record, if any
  engine::AssetReference thumbnailLoad_;  ///< the thumbnail load held by the record, if any
};

}  // namespace nelva
