/*
 * A tab press runs through `Pressed`, which prepares the items, starts the fill and then updates
 * the tabs. `PrepareAndFill` is virtual: a derived filler can choose other items, and ends with
 * `Subscribe` to start the fill as this one does.
 */
#include "game/items/dressup/multi_preset_filler.h"

#include "engine/content/describe.h"

namespace nelva {

void MultiPresetFiller::ButtonCategoryAsset::Describe(engine::TypeBuilder<ButtonCategoryAsset>& type) {
  type.Field("categoryAsset", &ButtonCategoryAsset::categoryAsset).Field("button", &ButtonCategoryAsset::button);
}

void MultiPresetFiller::Describe(engine::TypeBuilder<MultiPresetFiller>& type) {
  type.Base<PresetScrollFiller>()
      .Field("_currentCategory", &MultiPresetFiller::_currentCategory)
      .Field("presetListAsset", &MultiPresetFiller::presetListAsset)
      .Field("hairCategory", &MultiPresetFiller::hairCategory)
      .Field("dressCategory", &MultiPresetFiller::dressCategory)
      .Field("topCategory", &MultiPresetFiller::topCategory)
      .Field("bottomCategory", &MultiPresetFiller::bottomCategory)
      .Field("shoesCategory", &MultiPresetFiller::shoesCategory)
      .Field("careerCategory", &MultiPresetFiller::careerCategory)
      .Field("categoryButtons", &MultiPresetFiller::categoryButtons)
      .Method("Pressed", &MultiPresetFiller::Pressed)
      .Method("PressedHair", &MultiPresetFiller::PressedHair)
      .Method("PressedDress", &MultiPresetFiller::PressedDress)
      .Method("PressedTop", &MultiPresetFiller::PressedTop)
      .Method("PressedBottom", &MultiPresetFiller::PressedBottom)
      .Method("PressedShoes", &MultiPresetFiller::PressedShoes)
      .Method("PressedCareer", &MultiPresetFiller::PressedCareer);
}

// The current category is stored last, so code that runs during the fill still reads the previous
// one.
void MultiPresetFiller::Pressed(engine::Ref<PresetCategoryAsset> category) {
  PrepareAndFill(category);
  SetButtonEnable(category);
  _currentCategory = category;
}

void MultiPresetFiller::PrepareAndFill(engine::Ref<PresetCategoryAsset> category) {
  // The list is copied, so later changes to `itemsToFill` do not reach the catalogue.
  if (const PresetList* presets = presetListAsset ? presetListAsset->GetPresetsByCategory(category) : nullptr) {
    itemsToFill = *presets;
  }
  Subscribe();
}

void MultiPresetFiller::Subscribe() {
  if (PresetsScroll* list = scroll.Get()) {
    // The listener is added before `Fill`, so that a fill that ends within the call is heard too.
    // The check keeps a second press before the end of the first fill from adding it twice.
    const engine::Callback<> finished{this, &MultiPresetFiller::FinishedFill};
    if (!list->OnFinishFillEvt().Contains(finished)) list->OnFinishFillEvt().Add(finished);
  }
  Fill();
}

// Each fill registers anew, so the listener takes itself off here.
void MultiPresetFiller::FinishedFill() {
  if (PresetsScroll* list = scroll.Get()) list->OnFinishFillEvt().Remove({this, &MultiPresetFiller::FinishedFill});
}

// Every set tab is told its state, so the one selected before is switched off in the same pass.
void MultiPresetFiller::SetButtonEnable(const engine::Ref<PresetCategoryAsset>& category) {
  for (const ButtonCategoryAsset& entry : categoryButtons) {
    if (SelectableButton* button = entry.button.Get()) button->SetEnable(entry.categoryAsset == category);
  }
}

}  // namespace nelva
