#pragma once
// The preset test screen: one canvas per preset category, each with its list, tab button and filler; choosing a
// category fills its list, a press dresses the character, and the reset button puts back what the character wore
// when the screen adopted it. The screen adopts the first character whose dressing finishes while it is enabled.
// Lives in a developer scene.
//
// Every field may be unset: no animator, no filler, no category button or no reset button is passed over; no
// availability service lists every preset. Until a character is adopted the screen dresses nothing.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_category_asset.h"
#include "game/items/dressing/preset_category_button.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class PresetDresser : public engine::Component {
 public:
  /// One category's canvas.
  struct CanvasData {
    static void Describe(engine::TypeBuilder<CanvasData>& type);

    engine::Ref<engine::SceneObject> main;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<PresetCategoryAsset> category;
    engine::Ref<PresetCategoryButton> categoryBtn;       ///< may be unset
    engine::Ref<PresetScrollFiller> presetScrollFiller;  ///< may be unset
  };

  static void Describe(engine::TypeBuilder<PresetDresser>& type);

  /// Shows the category's canvas and fills its list; choosing the open category again does nothing.
  void SetCategory(engine::Ref<PresetCategoryAsset> category);
  /// Dresses the character with one preset, unless it is dressing.
  void DressWith(std::string presetId);
  /// No character, or one that is not `READY`.
  bool isDressing() const;
  /// Puts back the presets worn when the character was adopted.
  void Reset();
  /// Shows the reset button exactly when what is worn differs from what was worn at adoption.
  void CheckPresets();
  void SetPresetsActive(bool on);
  void SetScrollsActive(bool on);
  void SetCategoryButtonsInteractive(bool on);
  /// Kept for content that binds it; the entries' buttons stay as they are.
  void SetButtonsInteractive(const std::vector<engine::Ref<PresetScrollItem>>& items, bool on);
  /// Fills `names` with the identifiers of the presets of `presetObjects`, in order.
  static void GetCurrentPresets(const std::vector<engine::Ref<PresetObject>>& presetObjects, std::vector<std::string>& names);
  /// Adopts `entity` and remembers what it wears.
  void SetDressable(engine::Ref<DressableEntity> entity);
  /// Listener of the dressing-finished event: adopts a character that is not the adopted one.
  void HandleInformCharacter(engine::Ref<DressableEntity> entity);

  DressableEntityGameEventHandle _finishDressingEvt;
  engine::Ref<engine::Animator> _animator;
  bool validateAvailables = true;
  std::vector<CanvasData> _canvases;
  engine::Ref<engine::ui::RectTransform> _content;
  engine::Ref<PresetsListAsset> _presetsListAsset;
  engine::Ref<engine::SceneObject> resetButton;
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailability;
  engine::Ref<PresetCategoryAsset> _initialCategory;
  engine::Ref<PresetsScroll> currentScroll;
  engine::Ref<DressableEntity> _dressable;
  std::vector<std::string> initialPresets;
  bool hasInitialPresets = false;  ///< `initialPresets` was taken: an adopted character may have worn nothing
  engine::Ref<DressableEntity> character;
  engine::Ref<PresetCategoryAsset> currentCategory;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
};

}  // namespace nelva
