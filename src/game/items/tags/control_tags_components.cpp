/*
 * Carries a tagged component's usable flag over to the interactable flag of a UI control. Both
 * classes store the flag first, then call IsReady to find the control, and write to it only if
 * there is one.
 */
#include "game/items/tags/control_tags_components.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace nelva {
namespace {

/// The interactable flag of a selectable control, or null when the component is no such control.
bool* InteractableOf(engine::Component* control) {
  // The pointer leads into the control itself, so it's good only while that control exists.
  if (auto* button = dynamic_cast<engine::ui::Button*>(control)) return &button->interactable;
  if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(control)) return &toggle->interactable;
  return nullptr;
}

}  // namespace

void ButtonTagsComponent::Describe(engine::TypeBuilder<ButtonTagsComponent>& type) {
  type.Base<TagsComponent>().Field("button", &ButtonTagsComponent::button);
}

bool ButtonTagsComponent::Usable() const { return usable; }

void ButtonTagsComponent::Usable(bool value) {
  usable = value;
  if (IsReady()) button->interactable = value;
}

bool ButtonTagsComponent::IsReady() {
  // Once found, the button is kept and the lookup isn't repeated. After a failed lookup the next
  // call tries again.
  if (!button) button = Owner().GetComponent<engine::ui::Button>();
  return static_cast<bool>(button);
}

void SelectableTagsComponent::Describe(engine::TypeBuilder<SelectableTagsComponent>& type) {
  type.Base<TagsComponent>().Field("selectable", &SelectableTagsComponent::selectable);
}

bool SelectableTagsComponent::Usable() const { return usable; }

void SelectableTagsComponent::Usable(bool value) {
  usable = value;
  if (!IsReady()) return;
  // An authored component that is neither button nor toggle passes IsReady but gives null here.
  if (bool* interactable = InteractableOf(selectable.Get())) *interactable = value;
}

bool SelectableTagsComponent::IsReady() {
  if (!selectable) {
    // A button wins over a toggle when the object has both.
    engine::Component* found = Owner().GetComponent<engine::ui::Button>();
    if (!found) found = Owner().GetComponent<engine::ui::Toggle>();
    selectable = found;
  }
  return static_cast<bool>(selectable);
}

}  // namespace nelva
