#pragma once
// Declaring and registering a concrete event type with its caller, handle and listener.

#include <string>

#include "engine/content/describe.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/events/game_event_listener.h"

#define NELVA_EVENT_COMPANIONS(X)                \
  using X##Handle = ::nelva::EventHandle<X>;     \
  using X##Listener = ::nelva::EventListener<X>; \
  using X##Caller = ::nelva::EventCaller<X>;

namespace nelva {

/// Registers X as `fullName`, with its caller and listener components beside it.
template <class X>
void RegisterEventFamily(const std::string& fullName) {
  engine::Register<X>(fullName);
  engine::Register<EventCaller<X>>(fullName + "Caller");
  engine::Register<EventListener<X>>(fullName + "Listener");
}

}  // namespace nelva
