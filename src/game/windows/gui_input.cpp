#include "game/windows/gui_input.h"

#include "game/windows/input_manager.h"

namespace nelva::trelvix::window_manager {

void GUIInput::Describe(engine::TypeBuilder<GUIInput>& type) {
  type.Base<engine::Component>().Method("OnClick", &GUIInput::OnClick);
}

void GUIInput::OnClick() {
  if (engine::Ref<InputManager> input = InputManager::Instance()) input->RegisterInput(*this);
}

void InputCallback::Describe(engine::TypeBuilder<InputCallback>& type) {
  type.Base<GUIInput>().Field("action", &InputCallback::action);
}

}  // namespace nelva::trelvix::window_manager
