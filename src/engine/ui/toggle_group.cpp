/*
 * Holds the toggles that have joined and switches the rest off when one reports itself on. Changes
 * go through Toggle::SetIsOn, so listeners run in the middle of these loops.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops references whose toggle no longer exists.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& each) { return !each || each.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Walks a copy, because a listener may enable or disable toggles and so change toggles_ during
  // the loop.
  for (const Ref<Toggle>& each : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* other = each.Get();
    if (other && other != toggle && other->isOn) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& each : toggles_) {
    if (Toggle* toggle = each.Get(); toggle && toggle->isOn) return toggle;
  }
  return nullptr;
}

// allowSwitchOff limits clicks only and is not consulted here.
void ToggleGroup::SetAllTogglesOff() {
  for (const Ref<Toggle>& each : std::vector<Ref<Toggle>>(toggles_)) {
    if (Toggle* toggle = each.Get()) toggle->SetIsOn(false);
  }
}

}  // namespace engine::ui
