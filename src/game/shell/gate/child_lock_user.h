#pragma once
// Puts a grown-up action behind the parental gate: `Use` opens the gate and listens to it until it is passed or
// given up. A wrong number reports a failure and keeps listening; a pass runs the unlock callbacks; a gate closed
// without a pass runs the cancel callbacks, so that a later pass, of a gate opened for something else, runs
// nothing of this one. Using it again while it listens opens the gate again but listens only once.

#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class ChildLockUser : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChildLockUser>& type);

  void Use();
  bool Listening() const { return listening_; }

  BoolGameEventHandle OnChildLockTried;
  GameEventHandle OnChildLockCancelled;
  engine::CallbackList<> OnUnlocked;
  engine::CallbackList<> OnFailed;
  engine::CallbackList<> OnCancelled;
  engine::Ref<trelvix::window_manager::WindowIDAsset> childLockIdAsset;

 protected:
  virtual void Unlocked() { OnUnlocked.Invoke(); }
  virtual void Failed() { OnFailed.Invoke(); }
  virtual void Cancelled() { OnCancelled.Invoke(); }

  void OnDestroyed() override { StopListening(); }

 private:
  void OnChildLockTriedReaction(bool passed);
  void OnChildLockCancelledReaction();
  void StopListening();

  bool listening_ = false;
};

}  // namespace nelva
