#pragma once
// A window button's behaviour: a press of the button control on its object goes through the input lock of
// `InputManager`, which runs `Action` only while no lock is active (the window manager ready). `button` is
// taken from the object when the component wakes; without one the fault is logged and no press ever comes.
// `InputCallback` is the button whose action is an authored callback list.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace nelva::trelvix::window_manager {

class GUIInput : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GUIInput>& type);

  /// Hands the press to the input lock.
  void OnClick();
  virtual void Action() = 0;

  engine::Ref<engine::ui::Button> button;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

class InputCallback : public GUIInput {
 public:
  static void Describe(engine::TypeBuilder<InputCallback>& type);

  void Action() override { action.Invoke(); }

  engine::CallbackList<> action;
};

}  // namespace nelva::trelvix::window_manager
