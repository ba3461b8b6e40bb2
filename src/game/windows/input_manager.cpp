/*
 * Decides whether button presses may act, from a list of active lock contexts. The window
 * manager's state event adds or removes one context, and each change ends in `CheckContext`, which
 * derives the state from whether the list is empty. `RegisterInput` then looks only at that state.
 */
#include "game/windows/input_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/gui_input.h"
#include "game/windows/window_manager.h"

namespace nelva::trelvix::window_manager {

void InputManager::Describe(engine::TypeBuilder<InputManager>& type) { type.Base<trelvix::Singleton<InputManager>>(); }

void InputManager::OnWake() {
  LockedContexts.clear();
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnStateChanged.Add({this, &InputManager::WindowManagerStateChanged});
  }
}

void InputManager::OnDestroyed() {
  // The manager may be gone already at quit; its instance is then not made again.
  if (singleton_detail::StaticsOf<WindowManager>()._instance) {
    singleton_detail::StaticsOf<WindowManager>()._instance->OnStateChanged.Remove(
        {this, &InputManager::WindowManagerStateChanged});
  }
  trelvix::Singleton<InputManager>::OnDestroyed();
}

void InputManager::State(InputManagerState state) {
  _state = state;
  // The new state is stored before listeners are told, so a press registered from within one is
  // judged by it. The event is raised on every call, even when the state has not changed.
  OnStateChanged(state);
}

void InputManager::WindowManagerStateChanged(bool isReady) {
  if (isReady) {
    RemoveLockContext(InputManagerLockContext::WindowManagerAnimating);
  } else {
    AddLockContext(InputManagerLockContext::WindowManagerAnimating);
  }
}

void InputManager::AddLockContext(InputManagerLockContext context) {
  // A context is held at most once, so a single removal releases it however often it was added.
  if (std::find(LockedContexts.begin(), LockedContexts.end(), context) != LockedContexts.end()) {
    Debugger::LogDebug<InputManager>(std::string("Lock context: ") + NameOf(context) + " was already active.");
  } else {
    Debugger::LogDebug<InputManager>(std::string("Lock context added: ") + NameOf(context));
    LockedContexts.push_back(context);
  }
  CheckContext();
}

void InputManager::RemoveLockContext(InputManagerLockContext context) {
  auto found = std::find(LockedContexts.begin(), LockedContexts.end(), context);
  if (found != LockedContexts.end()) {
    Debugger::LogDebug<InputManager>(std::string("Lock context removed: ") + NameOf(context));
    LockedContexts.erase(found);
  } else {
    // Removing a context that is not held changes nothing in the list, as when the window manager
    // reports ready twice in a row.
    Debugger::LogInfo<InputManager>(std::string("Lock context: ") + NameOf(context) + " wasn't active.");
  }
  CheckContext();
}

void InputManager::CheckContext() {
  // Input opens only when the last context goes: with two held, removing one leaves the list
  // non-empty and the state locked.
  if (!LockedContexts.empty()) {
    State(InputManagerState::InputLocked);
    Debugger::LogDebug<InputManager>("Locked");
  } else {
    State(InputManagerState::WaitingForInput);
    Debugger::LogDebug<InputManager>("Waiting for input");
  }
}

void InputManager::RegisterInput(GUIInput& input) {
  if (_state == InputManagerState::InputLocked) {
    Debugger::LogInfo<InputManager>("Input locked");
    // A press during a lock is dropped, not kept for later.
    return;
  }
  Debugger::LogVerbose<InputManager>("Executing input action for: " + input.Owner().Name());
  input.Action();
}

}  // namespace nelva::trelvix::window_manager
