#pragma once
// The dress-up popup: a list of the current character's career outfits, on which the card centred dresses the
// character at once; the player confirms, or leaves and gets the career worn before back. Lives on the popup's
// view, which is built on opening and destroyed on closing.
//
// The character is the spawner's current character and its live unit in the register, taken when the popup is
// enabled; whoever opens the popup may hand over another one (`SetCharacter`, before the window shows). Whatever way the popup
// closes without a confirmation (the leave button, the back key), the career worn before is put back and saved at once, so that
// what is worn, what is saved and the card chosen agree even when the popup goes before the list has moved. The filler, the
// window, the careers and the saved progress must be set; the events may be unset.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/events/game_event.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/dressing/preset_category_asset.h"
#include "game/items/dressup/multi_preset_filler.h"
#include "game/items/dressup/nv_preset_scroll_item.h"
#include "game/items/dressup/preset_scroll_item_game_event.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class CharacterConfig;
class NVDressUpScroll;

class NelvaTravelDressUpSection : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NelvaTravelDressUpSection>& type);

  /// The character to dress and its item; also handed to the list and its filler.
  void SetCharacter(engine::Ref<DressableEntity> character, engine::Ref<GameItem> characterItem);

  /// Closes the popup and keeps the career chosen: the definition's outfit and the saved career.
  void ConfirmOutfit();
  /// Puts back the career worn before, then closes the popup.
  void LeaveDressUp();
  /// Bound to the end of the fill: selects the card of the worn outfit and centres the list on it.
  void FinishFillItems();
  /// Centres the list on the card of the career worn before.
  void RevertOutfitSelection();
  void ClosePopup();
  void SetCurrentOutfit(const std::string& careerName);
  /// Selects the cards of the worn presets; with none selected yet, the first card becomes the current one.
  void RefreshSelection();
  void InitUIPresetItems();
  /// Adds the worn presets' names to `presets`, then refreshes the selection.
  void CheckCurrentPresetSettings();

  void HandleFinishDress(engine::Ref<DressableEntity> entity);
  void HandleOnFinishFill();
  void HandleOnWindowPreShow(trelvix::window_manager::Window* window, bool forward);
  /// The popup is closing: without a confirmation, the career worn before comes back.
  void HandleOnWindowPreHide(trelvix::window_manager::Window* window, bool forward);

  engine::Ref<GameEvent> OnDressUpPopupClosed;
  engine::Ref<PresetScrollItemGameEvent> _pressetEvt;
  DressableEntityGameEventHandle _onFinishDressing;
  engine::Ref<trelvix::window_manager::WindowIDAsset> _windowIdAsset;
  engine::Ref<MultiPresetFiller> _presetFiller;
  engine::Ref<PresetCategoryAsset> _defaultCategoryAsset;
  std::vector<std::string> presets;
  engine::Ref<GameItemCharacterSpawner> _nvCharSpawner;                 ///< may be unset: `SetCharacter` then
  engine::Ref<CharacterGameItemRegisterAsset> _characterRegisterAsset;  ///< may be unset likewise
  engine::Ref<DressableEntity> _currentCharacter;
  engine::Ref<GameItem> _characterItem;
  engine::Ref<NVPresetScrollItem> _currentSelectedButton;
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<CharacterConfig> currentCharacterConfig;  ///< may be unset: the saved career is then the one worn
  engine::Ref<NelvaTravelUserConfigAsset> userInfo;
  engine::Ref<OutfitGameItem> previousOutfit;
  bool subscriptionFlag = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  NVDressUpScroll* List() const;
  engine::Ref<OutfitGameItem> SavedCareer() const;
  /// Dresses the character in `career`'s outfit, makes it the definition's outfit and saves the career.
  void Wear(const engine::Ref<OutfitGameItem>& career);

  bool confirmed_ = false;
  bool left_ = false;
};

}  // namespace nelva
