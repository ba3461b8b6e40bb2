/*
 * Ties a tab's two looks and its button to described fields and exposes the selection switch as a
 * method callable by name. Selection and interactability are independent: neither setter touches
 * the other's state.
 */
#include "game/items/dressing/preset_category_button.h"

#include "engine/content/describe.h"

namespace nelva {

void PresetCategoryButton::Describe(engine::TypeBuilder<PresetCategoryButton>& type) {
  type.Base<engine::Component>()
      .Field("_on", &PresetCategoryButton::_on)
      .Field("_off", &PresetCategoryButton::_off)
      .Field("_btn", &PresetCategoryButton::_btn)
      .Method("SetActive", &PresetCategoryButton::SetActive);
}

bool PresetCategoryButton::Interactable() const {
  const engine::ui::Button* button = _btn.Get();
  // Without a button the tab reads as not interactable, even right after `Interactable(true)`.
  return button && button->interactable;
}

void PresetCategoryButton::Interactable(bool value) {
  if (engine::ui::Button* button = _btn.Get()) button->interactable = value;
}

void PresetCategoryButton::SetActive(bool b) {
  if (engine::SceneObject* on = _on.Get()) on->SetActive(b);
  if (engine::SceneObject* off = _off.Get()) off->SetActive(!b);
}

}  // namespace nelva
