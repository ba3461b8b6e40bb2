#pragma once
// A window button's behaviour: a press goes through the input lock of `InputManager`, which runs `Action` only
// while the window manager is ready. `OnClick` is what the button control calls; it may also be bound by an
// authored callback list. `InputCallback` is the button whose action is an authored callback list.

#include "engine/content/describe.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace nelva::trelvix::window_manager {

class GUIInput : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GUIInput>& type);

  /// Hands the press to the input lock.
  void OnClick();
  virtual void Action() = 0;
};

class InputCallback : public GUIInput {
 public:
  static void Describe(engine::TypeBuilder<InputCallback>& type);

  void Action() override { action.Invoke(); }

  engine::CallbackList<> action;
};

}  // namespace nelva::trelvix::window_manager
