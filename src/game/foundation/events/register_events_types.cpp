/*
 * Registers the event types under fixed string names. The plain event, its listener and its caller
 * take one call each, while an event with arguments takes a single family call.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/events/game_value_events.h"
#include "game/foundation/events/multi_event.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterEventTypes() {
  // The plain event's caller is a component of its own, not one of the typed callers.
  engine::Register<GameEvent>("com.ZEK.GameEvents.GameEvent");
  engine::Register<GameEventListener>("com.ZEK.GameEvents.GameEventListener");
  engine::Register<GameEventCaller>("com.ZEK.GameEvents.GameEventCaller");

  RegisterEventFamily<BoolGameEvent>("com.ZEK.Common.CustomGameEvents.BoolGameEvent");
  RegisterEventFamily<FloatGameEvent>("com.ZEK.Common.CustomGameEvents.FloatGameEvent");
  RegisterEventFamily<IntGameEvent>("com.ZEK.Common.CustomGameEvents.IntGameEvent");
  RegisterEventFamily<StringGameEvent>("com.ZEK.Common.CustomGameEvents.StringGameEvent");
  RegisterEventFamily<Vector2GameEvent>("com.ZEK.Common.CustomGameEvents.Vector2GameEvent");
  // Two different classes are called Vector3GameEvent, this one and the one in GameEvents
  // registered below. Only the qualifier and the string tell them apart, so the two must be kept
  // in step.
  RegisterEventFamily<CustomGameEvents::Vector3GameEvent>("com.ZEK.Common.CustomGameEvents.Vector3GameEvent");

  // In this group only the Vector3 event lives in the C++ namespace GameEvents; the other four sit
  // directly in nelva.
  RegisterEventFamily<GameEvents::Vector3GameEvent>("com.ZEK.GameEvents.Vector3GameEvent");
  RegisterEventFamily<Vector3FloatGameEvent>("com.ZEK.GameEvents.Vector3FloatGameEvent");
  RegisterEventFamily<TransformGameEvent>("com.ZEK.GameEvents.TransformGameEvent");
  RegisterEventFamily<TransformFloatGameEvent>("com.ZEK.GameEvents.TransformFloatGameEvent");
  RegisterEventFamily<TakePhotoGameEvent>("com.ZEK.GameEvents.TakePhotoGameEvent");
}

}  // namespace nelva
