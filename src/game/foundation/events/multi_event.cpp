/*
 * Runs one of two authored actions, chosen by `_type`; a missing event does nothing and does not
 * fall back to the callbacks.
 */
#include "game/foundation/events/multi_event.h"

namespace nelva {

void MultiEvent::Describe(engine::TypeBuilder<MultiEvent>& type) {
  type.Field("_type", &MultiEvent::_type).Field("_callbacks", &MultiEvent::_callbacks).Field("_gevent", &MultiEvent::_gevent);
}

void MultiEvent::Execute() const {
  if (_type == MultiEventType::GAME_EVENT) {
    if (GameEventBase* event = _gevent.Get()) event->Raise();
    return;
  }
  _callbacks.Invoke();
}

}  // namespace nelva
