/*
 * Binds the input component types and three event types to the names under which the engine
 * registers them. The strings are independent of the C++ names, so renaming a class leaves its
 * registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/world/input/draggable.h"
#include "game/world/input/gesture_controllers.h"
#include "game/world/input/input_game_events.h"
#include "game/world/input/input_system.h"
#include "game/world/input/touchable.h"

namespace nelva {

void RegisterGestureTypes() {
  engine::Register<TapGestureController>("NelvaTravel.InputSystem.TapGestureController");
  engine::Register<PinchGestureController>("NelvaTravel.InputSystem.PinchGestureController");
  engine::Register<RotationGestureController>("NelvaTravel.InputSystem.RotationGestureController");
  engine::Register<DragGestureController>("NelvaTravel.InputSystem.DragGestureController");
  engine::Register<InputSystem>("NelvaTravel.InputSystem.InputSystem");
  // The base class gets a name of its own beside its two subclasses, since it can be used
  // directly: its reaction then only logs.
  engine::Register<Touchable>("NelvaTravel.InputSystem.Touchable");
  engine::Register<ActionTouchable>("NelvaTravel.InputSystem.ActionTouchable");
  engine::Register<GameEvtCallerTouchable>("NelvaTravel.InputSystem.GameEvtCallerTouchable");
  engine::Register<Draggable>("NelvaTravel.InputSystem.Draggable");
  engine::Register<ActionDraggable>("NelvaTravel.InputSystem.ActionDraggable");

  // Events go through RegisterEventFamily instead of Register, and their names carry a different
  // prefix from the components above.
  RegisterEventFamily<Vector2BoolGameEvent>("com.ZEK.GameEvents.Vector2BoolGameEvent");
  RegisterEventFamily<Vector2FloatGameEvent>("com.ZEK.GameEvents.Vector2FloatGameEvent");
  RegisterEventFamily<LongPressGameEvent>("com.ZEK.GameEvents.LongPressGameEvent");
}

}  // namespace nelva
