#pragma once
// The globe's sphere: a horizontal drag that begins on an object tagged "EarthGlobe" spins it about its own up
// axis, `speed` degrees per pixel, against the finger's direction of travel so that the front follows the finger.
// It listens to drags while enabled; each begin decides afresh whether this drag spins, so a drag whose end never
// came (a cancelled press) does not spin on with the next one.

#include "engine/scene/component.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class EarthMap : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EarthMap>& type);

  void OnDragReaction(engine::LongPressGestureRecognizer* drag);
  /// Turns the object about its local up axis by `speed` degrees.
  void RotateEarth(float speed);
  void EnableRotation() { isRotating = true; }
  void DisableRotation() { isRotating = false; }

  LongPressGameEventHandle OnDragRegistered;
  bool isRotating = false;
  float speed = 1;  ///< degrees per pixel of horizontal drag

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
