/*
 * Passes each rotation value it hears on as a request that carries its owner and the unchanged
 * degrees. It listens only between OnEnabled and OnDisabled, and without an OnRotationChangedEvent
 * nothing is sent.
 */
#include "game/world/zoom/rotate_arena_on_rotation_registered.h"

#include "engine/content/describe.h"

namespace nelva {

void RotateArenaOnRotationRegistered::Describe(engine::TypeBuilder<RotateArenaOnRotationRegistered>& type) {
  type.Base<engine::Component>()
      .Field("OnRotationRegistered", &RotateArenaOnRotationRegistered::OnRotationRegistered)
      .Field("OnRotationChangedEvent", &RotateArenaOnRotationRegistered::OnRotationChangedEvent)
      .Method("RotateArena", &RotateArenaOnRotationRegistered::RotateArena);
}

void RotateArenaOnRotationRegistered::OnEnabled() {
  OnRotationRegistered.AddEventListener({this, &RotateArenaOnRotationRegistered::RotateArena});
  // Goes out through the same event as real turns and again at every enabling, so listeners must
  // accept an angle of 0.
  if (TransformFloatGameEvent* changed = OnRotationChangedEvent.Get()) changed->Raise(OwnerRef(), 0.0f);
}

void RotateArenaOnRotationRegistered::OnDisabled() {
  OnRotationRegistered.RemoveEventListener({this, &RotateArenaOnRotationRegistered::RotateArena});
}

// The position goes unused, since the request names an object and not a point on the screen.
void RotateArenaOnRotationRegistered::RotateArena(engine::Vector2, float degreesToRotate) {
  if (TransformFloatGameEvent* changed = OnRotationChangedEvent.Get()) changed->Raise(OwnerRef(), degreesToRotate);
}

}  // namespace nelva
