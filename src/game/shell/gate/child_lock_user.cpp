/*
 * Runs one use of the gate as a small state machine around `listening_`. `Use` subscribes and
 * opens the window; the two reactions turn the gate's events into the overridable `Unlocked`,
 * `Failed` and `Cancelled`. A pass, a cancel or destruction ends the subscription.
 */
#include "game/shell/gate/child_lock_user.h"

#include "engine/content/describe.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void ChildLockUser::Describe(engine::TypeBuilder<ChildLockUser>& type) {
  type.Base<engine::Component>()
      .Field("OnChildLockTried", &ChildLockUser::OnChildLockTried)
      .Field("OnChildLockCancelled", &ChildLockUser::OnChildLockCancelled)
      .Field("OnUnlocked", &ChildLockUser::OnUnlocked)
      .Field("OnFailed", &ChildLockUser::OnFailed)
      .Field("OnCancelled", &ChildLockUser::OnCancelled)
      .Field("childLockIdAsset", &ChildLockUser::childLockIdAsset)
      .Method("Use", &ChildLockUser::Use);
}

void ChildLockUser::Use() {
  // Subscribing comes before the navigation, so the listeners are in place when the gate opens.
  if (!listening_) {
    listening_ = true;
    OnChildLockTried.AddEventListener({this, &ChildLockUser::OnChildLockTriedReaction});
    OnChildLockCancelled.AddEventListener({this, &ChildLockUser::OnChildLockCancelledReaction});
  }
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && childLockIdAsset) {
    windows->NavigateTo(childLockIdAsset, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

void ChildLockUser::OnChildLockTriedReaction(bool passed) {
  if (!passed) {
    Failed();
    return;
  }
  // Stopping first lets an unlock callback call `Use` again: it finds `listening_` false and
  // subscribes anew. In the other order, this call would remove that new subscription. It also
  // keeps a later cancel event from reaching this use.
  StopListening();
  Unlocked();
}

void ChildLockUser::OnChildLockCancelledReaction() {
  StopListening();
  Cancelled();
}

void ChildLockUser::StopListening() {
  // Makes repeated calls harmless, such as destruction after a pass.
  if (!listening_) return;
  listening_ = false;
  OnChildLockTried.RemoveEventListener({this, &ChildLockUser::OnChildLockTriedReaction});
  OnChildLockCancelled.RemoveEventListener({this, &ChildLockUser::OnChildLockCancelledReaction});
}

}  // namespace nelva
