/*
 * Accumulates pinch steps in currentZoom and raises the result together with the pinch position.
 * Waking resets the value to minZoom and raises it at once, without any pinch. Pinches are heard
 * only between OnEnabled and OnDisabled, and disabling keeps the value reached so far.
 */
#include "game/world/zoom/change_zoom_on_pinch_gesture.h"

#include <algorithm>
#include <limits>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/world/input/main_camera_ray.h"

namespace nelva {

void ChangeZoomOnPinchGesture::Describe(engine::TypeBuilder<ChangeZoomOnPinchGesture>& type) {
  type.Base<engine::Component>()
      .Field("OnPinchGestureRegistered", &ChangeZoomOnPinchGesture::OnPinchGestureRegistered)
      .Field("OnZoomChangedEvent", &ChangeZoomOnPinchGesture::OnZoomChangedEvent)
      .Field("minZoom", &ChangeZoomOnPinchGesture::minZoom)
      .Field("maxZoom", &ChangeZoomOnPinchGesture::maxZoom)
      .Field("currentZoom", &ChangeZoomOnPinchGesture::currentZoom)
      .Method("ResetZoom", &ChangeZoomOnPinchGesture::ResetZoom)
      .Method("ChangeScale", &ChangeZoomOnPinchGesture::ChangeScale);
}

void ChangeZoomOnPinchGesture::OnWake() { ResetZoom(); }

void ChangeZoomOnPinchGesture::OnEnabled() {
  OnPinchGestureRegistered.AddEventListener({this, &ChangeZoomOnPinchGesture::ChangeScale});
}

void ChangeZoomOnPinchGesture::OnDisabled() {
  OnPinchGestureRegistered.RemoveEventListener({this, &ChangeZoomOnPinchGesture::ChangeScale});
}

void ChangeZoomOnPinchGesture::ResetZoom() {
  currentZoom = minZoom;
  Raise({0, 0});
}

void ChangeZoomOnPinchGesture::ChangeScale(engine::Vector2 position, float pinchValue) {
  engine::RaycastHit hit;
  // Only whether something was hit counts here, as the hit point is not read; a miss neither
  // changes the value nor raises it.
  if (!RaycastFromMainCamera(position, std::numeric_limits<float>::infinity(), engine::kAllLayers, hit)) return;
  // A pinchValue of 1 means no change. From 0.5, a step of 1.2 gives 0.5 - (1 - 1.2) = 0.7; from
  // 0.9 it would give 1.1, which the default maxZoom holds at 1. std::clamp requires that minZoom
  // is not above maxZoom.
  currentZoom = std::clamp(currentZoom - (1 - pinchValue), minZoom, maxZoom);
  Raise(position);
}

void ChangeZoomOnPinchGesture::Raise(engine::Vector2 position) {
  if (Vector2FloatGameEvent* changed = OnZoomChangedEvent.Get()) {
    changed->Raise(position, currentZoom);
  } else {
    engine::Log::Info("Zoom changed: {}", currentZoom);
  }
}

}  // namespace nelva
