#pragma once
// The career list of the dress-up popup: one card per career outfit of the current character, made from the
// unlocked or the locked card template, and the dressing that a centred card asks for. During a tutorial step only
// the tutorial's career counts as unlocked. Lives on the popup's scroll view, for the popup's life.
//
// The current character is handed over by the popup (`SetCharacter`): its dressable entity, which is dressed, and
// its item. Without one, the spawner's current character and its live unit in the register stand in; without
// those either, a centred card dresses nothing. The tutorial
// database and career may be unset (no tutorial); the careers, availability and saved progress must be set.

#include <string>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class NVDressUpScroll : public PresetsScroll, public engine::ui::DragHandler {
 public:
  static void Describe(engine::TypeBuilder<NVDressUpScroll>& type);

  bool IsDragging() const { return _isDragging; }
  bool IsFilling() const { return filling; }

  /// The character that the cards dress, and its item.
  void SetCharacter(engine::Ref<DressableEntity> character, engine::Ref<GameItem> characterItem);
  engine::Ref<DressableEntity> Character() const { return _character; }
  engine::Ref<GameItem> CharacterItem() const { return _characterItem; }

  /// The tutorial's career while a step runs, else what availability says; a preset of no career is locked.
  bool IsUnlocked(const engine::Ref<OutfitGameItem>& career) const;
  engine::Ref<engine::Template> GetTemplate(bool unlocked) const {
    return unlocked ? _listItemTemplate : _lockedListItemTemplate;
  }
  /// Dresses the character in an available outfit, makes it the definition's outfit and saves its career.
  void DressWithPreset(engine::Ref<PresetGameItem> preset);
  /// Saves `careerName` as the career worn.
  void SetCurrentOutfit(const std::string& careerName);
  /// The career of an outfit identifier: the career that lists it, else the identifier less "_" and the character
  /// item's name.
  std::string CareerOf(const std::string& presetId) const;

  void OnBeginDrag(engine::ui::PointerEvent& event) override;
  void OnDrag(engine::ui::PointerEvent& event) override;
  void OnEndDrag(engine::ui::PointerEvent& event) override;

  engine::Ref<engine::Template> _lockedListItemTemplate;
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailability;
  engine::Ref<NelvaTravelUserConfigAsset> userInfo;
  engine::Ref<OutfitGameItem> outfitFTUE;
  engine::Ref<FtueDatabase> dataBase;
  bool _isDragging = false;
  engine::Ref<GameItemCharacterSpawner> _spawner;         ///< may be unset
  engine::Ref<CharacterGameItemRegisterAsset> _register;  ///< may be unset
  engine::Ref<DressableEntity> _character;
  engine::Ref<GameItem> _characterItem;

 protected:
  engine::Ref<PresetScrollItem> CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent) override;
};

}  // namespace nelva
