#pragma once
// Tap targets. The tap controller calls `Touch` on every touchable of the object that its ray hit. A touchable
// with a cooldown reacts at most once in `cooldown` seconds of game time; a touch in between is dropped.

#include "engine/core/signal.h"
#include "engine/physics/physics.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace nelva {

class GameEventCaller;

class Touchable : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Touchable>& type);

  /// Reacts unless the last accepted touch was less than `cooldown` seconds ago.
  virtual void Touch(const engine::RaycastHit& hit);
  /// What a touch does; the base only logs it.
  virtual void TouchReaction(const engine::RaycastHit& hit);

  float cooldown = 0;     ///< seconds; 0: none
  float lastUseTime = 0;  ///< game time of the last accepted touch

 private:
  bool used_ = false;  ///< whether any touch was accepted: the first one never waits for a cooldown
};

/// Invokes its callback list when touched, then the code callbacks of `touched`.
class ActionTouchable : public Touchable {
 public:
  static void Describe(engine::TypeBuilder<ActionTouchable>& type);

  void TouchReaction(const engine::RaycastHit& hit) override;
  engine::CallbackList<>& OnTouch() { return _onTouch; }

  engine::CallbackList<> _onTouch;
  engine::Signal<> touched;  ///< for code, after `_onTouch`
};

/// Raises an event through its caller when touched.
class GameEvtCallerTouchable : public Touchable {
 public:
  static void Describe(engine::TypeBuilder<GameEvtCallerTouchable>& type);

  void TouchReaction(const engine::RaycastHit& hit) override;

  engine::Ref<GameEventCaller> evtCaller;
};

}  // namespace nelva
