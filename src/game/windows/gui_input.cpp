/*
 * Links a button control to the input lock: waking finds the button, enabling and disabling add
 * and remove the handler, and a press hands this component to `InputManager`, which decides
 * whether its `Action` runs.
 */
#include "game/windows/gui_input.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/windows/input_manager.h"

namespace nelva::trelvix::window_manager {

void GUIInput::Describe(engine::TypeBuilder<GUIInput>& type) {
  type.Base<engine::Component>().Method("OnClick", &GUIInput::OnClick);
}

void GUIInput::OnWake() {
  button = Owner().GetComponent<engine::ui::Button>();
  if (!button) engine::Log::Error("{} has no button: its presses cannot reach the input lock", Owner().Path());
}

void GUIInput::OnEnabled() {
  // Relies on `OnWake` having filled `button`; each enabling is matched by one removal in
  // `OnDisabled`, so a press is heard once.
  if (engine::ui::Button* control = button.Get()) control->clicked.Add({this, &GUIInput::OnClick});
}

void GUIInput::OnDisabled() {
  if (engine::ui::Button* control = button.Get()) control->clicked.Remove({this, &GUIInput::OnClick});
}

void GUIInput::OnClick() {
  // With no input manager the press is dropped, and `Action` is not run directly.
  if (engine::Ref<InputManager> input = InputManager::Instance()) input->RegisterInput(*this);
}

void InputCallback::Describe(engine::TypeBuilder<InputCallback>& type) {
  type.Base<GUIInput>().Field("action", &InputCallback::action);
}

}  // namespace nelva::trelvix::window_manager
