#pragma once
// Fills a preset list with one category at a time, chosen by the category tabs: the list gets the category's
// presets from the catalogue, and the tab of that category is selected. Lives beside its list; the list and the
// catalogue must be set, the categories and tabs may be unset.

#include <vector>

#include "engine/core/ref.h"
#include "game/items/dressing/preset_category_asset.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/items/dressup/presets_scroll.h"
#include "game/items/dressup/selectable_button.h"

namespace nelva {

class MultiPresetFiller : public PresetScrollFiller {
 public:
  /// A category and its tab.
  struct ButtonCategoryAsset {
    static void Describe(engine::TypeBuilder<ButtonCategoryAsset>& type);

    engine::Ref<PresetCategoryAsset> categoryAsset;
    engine::Ref<SelectableButton> button;  ///< may be unset
  };

  static void Describe(engine::TypeBuilder<MultiPresetFiller>& type);

  /// Fills with `category` and selects its tab.
  void Pressed(engine::Ref<PresetCategoryAsset> category);
  void PressedHair() { Pressed(hairCategory); }
  void PressedDress() { Pressed(dressCategory); }
  void PressedTop() { Pressed(topCategory); }
  void PressedBottom() { Pressed(bottomCategory); }
  void PressedShoes() { Pressed(shoesCategory); }
  void PressedCareer() { Pressed(careerCategory); }
  virtual void PrepareAndFill(engine::Ref<PresetCategoryAsset> category);
  /// The end of the fill this filler started.
  void FinishedFill();
  /// Selects exactly the tab of `category`.
  void SetButtonEnable(const engine::Ref<PresetCategoryAsset>& category);

  engine::Ref<PresetCategoryAsset> _currentCategory;
  engine::Ref<PresetsListAsset> presetListAsset;
  engine::Ref<PresetCategoryAsset> hairCategory;
  engine::Ref<PresetCategoryAsset> dressCategory;
  engine::Ref<PresetCategoryAsset> topCategory;
  engine::Ref<PresetCategoryAsset> bottomCategory;
  engine::Ref<PresetCategoryAsset> shoesCategory;
  engine::Ref<PresetCategoryAsset> careerCategory;
  std::vector<ButtonCategoryAsset> categoryButtons;

 protected:
  /// Waits for the end of the fill and fills.
  void Subscribe();
};

}  // namespace nelva
