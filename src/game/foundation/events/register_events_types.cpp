#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/events/multi_event.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterEventTypes() {
  // The plain event's caller is a component of its own, not one of the typed callers.
  engine::Register<GameEvent>("com.ZEK.GameEvents.GameEvent");
  engine::Register<GameEventListener>("com.ZEK.GameEvents.GameEventListener");
  engine::Register<GameEventCaller>("com.ZEK.GameEvents.GameEventCaller");
}

}  // namespace nelva
