#pragma once
// Sits on the board and turns two-finger twists into rotation requests for the AR origin. Enabling it asks for
// a turn of 0 degrees, which tells listeners that the board can be turned.

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_value_events.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class RotateArenaOnRotationRegistered : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RotateArenaOnRotationRegistered>& type);

  void RotateArena(engine::Vector2 position, float degreesToRotate);

  Vector2FloatGameEventHandle OnRotationRegistered;
  engine::Ref<TransformFloatGameEvent> OnRotationChangedEvent;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
