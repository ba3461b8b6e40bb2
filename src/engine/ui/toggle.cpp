/*
 * Keeps an on/off value in step with its graphic, its group and its listeners. A click goes
 * through SetIsOn, which stores the value and updates the graphic first, then has the group turn
 * the others off, and reports its own change last.
 */
#include "engine/ui/toggle.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Component>()
      .Field("isOn", &Toggle::isOn)
      .Field("interactable", &Toggle::interactable)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

bool Toggle::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Toggle::OnEnabled() {
  if (ToggleGroup* joined = group.Get()) {
    joined->Register(this);
    // A toggle that starts on takes over from one already on; its own listeners are not told here.
    if (isOn) joined->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisabled() {
  if (ToggleGroup* joined = group.Get()) joined->Unregister(this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  ToggleGroup* joined = group.Get();
  SetIsOnWithoutNotify(on);
  // The others' listeners run before this one's. Turning off does not call the group, so the calls
  // do not circle back.
  if (on && joined) joined->NotifyToggleOn(this);
  onValueChanged.Invoke(on);
  valueChanged(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* joined = group.Get();
  if (isOn && joined && !joined->allowSwitchOff) return;
  SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* shown = graphic.Get()) shown->SetEnabled(isOn);
}

}  // namespace engine::ui
