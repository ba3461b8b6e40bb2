#pragma once
// Turns pinch steps into a zoom value between `minZoom` and `maxZoom`: spreading the fingers raises it, pinching
// lowers it, each step adding its scale change linearly. A pinch counts only where a ray from the main camera
// through its focus meets something. The value starts at `minZoom` whenever the component wakes, and is raised
// (with the focus) for the AR origin's zoom to apply.

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class ChangeZoomOnPinchGesture : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeZoomOnPinchGesture>& type);

  float CurrentZoom() const { return currentZoom; }
  /// Back to `minZoom`, raised at the screen's origin.
  void ResetZoom();
  void ChangeScale(engine::Vector2 position, float pinchValue);

  Vector2FloatGameEventHandle OnPinchGestureRegistered;
  engine::Ref<Vector2FloatGameEvent> OnZoomChangedEvent;  ///< none: the value is logged instead
  float minZoom = 0;
  float maxZoom = 1;
  float currentZoom = 0.5f;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Raise(engine::Vector2 position);
};

}  // namespace nelva
