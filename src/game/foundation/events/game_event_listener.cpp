/*
 * Describes the listener and caller bases to the engine's type system and raises the plain event
 * on behalf of a component.
 */
#include "game/foundation/events/game_event_listener.h"

namespace nelva {

void GameEventListenerBase::Describe(engine::TypeBuilder<GameEventListenerBase>& type) {
  type.Base<engine::Component>().Field("description", &GameEventListenerBase::description);
}

void GameEventCallerBase::Describe(engine::TypeBuilder<GameEventCallerBase>& type) {
  type.Base<engine::Component>().Field("description", &GameEventCallerBase::description);
}

void ThrowMissingEvent(const engine::Object& where) {
  throw engine::NullReferenceError(where.DebugName() + " has no event of its argument types");
}

void GameEventCaller::Describe(engine::TypeBuilder<GameEventCaller>& type) {
  type.Base<engine::Component>().Field("_gameEvent", &GameEventCaller::_gameEvent).Method("Raise", &GameEventCaller::Raise);
}

void GameEventCaller::Raise() {
  // Tested before the dereference, so that an unset event ends in an error that names this
  // component.
  if (!_gameEvent) ThrowMissingEvent(*this);
  _gameEvent->Raise();
}

}  // namespace nelva
