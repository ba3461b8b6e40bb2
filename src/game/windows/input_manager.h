#pragma once
// The input lock: window buttons act only while no lock context is active. The window manager's readiness
// adds and removes the `WindowManagerAnimating` lock. A singleton kept across scene loads.

#include <array>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/signal.h"
#include "game/foundation/common/trelvix_singleton.h"

namespace nelva::trelvix::window_manager {

class GUIInput;

/// Why input is locked; `Purchasing` is never used.
enum class InputManagerLockContext { WindowManagerAnimating = 0, Purchasing = 1 };
constexpr std::array<engine::EnumName, 2> EnumNames(InputManagerLockContext) {
  return {{{"WindowManagerAnimating", 0}, {"Purchasing", 1}}};
}

class InputManager : public trelvix::Singleton<InputManager> {
 public:
  static void Describe(engine::TypeBuilder<InputManager>& type);

  enum class InputManagerState { WaitingForInput = 0, InputLocked = 1 };
  using InputManagerStateHandler = engine::Signal<InputManagerState>;

  InputManagerState State() const { return _state; }
  /// Stores it and raises `OnStateChanged`.
  void State(InputManagerState state);

  /// Runs the button's action unless input is locked; a locked press is dropped.
  void RegisterInput(GUIInput& input);
  void AddLockContext(InputManagerLockContext context);
  void RemoveLockContext(InputManagerLockContext context);
  void CheckContext();
  void WindowManagerStateChanged(bool isReady);

  InputManagerState _state = InputManagerState::WaitingForInput;
  std::vector<InputManagerLockContext> LockedContexts;
  InputManagerStateHandler OnStateChanged;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

constexpr std::array<engine::EnumName, 2> EnumNames(InputManager::InputManagerState) {
  return {{{"WaitingForInput", 0}, {"InputLocked", 1}}};
}

}  // namespace nelva::trelvix::window_manager
