/*
 * Separates the decision to accept a touch from what the touch does. Touch applies the cooldown
 * and then calls the virtual TouchReaction; the subclasses override only the reaction and call the
 * base one first, so they share the cooldown and the log line.
 */
#include "game/world/input/touchable.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/events/game_event_listener.h"

namespace nelva {

void Touchable::Describe(engine::TypeBuilder<Touchable>& type) {
  type.Base<engine::Component>().Field("cooldown", &Touchable::cooldown).Field("lastUseTime", &Touchable::lastUseTime);
}

void Touchable::Touch(const engine::RaycastHit& hit) {
  const auto now = static_cast<float>(engine::Engine::Current().time.time);
  // With a cooldown of 2 and a last use at 10, a touch at 11.5 is dropped and one at 12 is
  // accepted. A dropped touch leaves lastUseTime alone, so repeated tapping does not prolong the
  // wait. Without `used_`, a first touch at time 0.5 would be measured against the initial 0 and
  // dropped.
  if (cooldown > 0 && used_ && now - lastUseTime < cooldown) return;
  TouchReaction(hit);
  lastUseTime = now;
  used_ = true;
}

void Touchable::TouchReaction(const engine::RaycastHit&) { engine::Log::Info("TOUCHED"); }

void ActionTouchable::Describe(engine::TypeBuilder<ActionTouchable>& type) {
  type.Base<Touchable>().Field("_onTouch", &ActionTouchable::_onTouch);
}

void ActionTouchable::TouchReaction(const engine::RaycastHit& hit) {
  Touchable::TouchReaction(hit);
  _onTouch.Invoke();
  touched();
}

void GameEvtCallerTouchable::Describe(engine::TypeBuilder<GameEvtCallerTouchable>& type) {
  type.Base<Touchable>().Field("evtCaller", &GameEvtCallerTouchable::evtCaller);
}

void GameEvtCallerTouchable::TouchReaction(const engine::RaycastHit& hit) {
  Touchable::TouchReaction(hit);
  if (GameEventCaller* caller = evtCaller.Get()) caller->Raise();
}

}  // namespace nelva
