/*
 * Turns recogniser updates into game events and into calls on the scene objects under the finger.
 * Each callback first drops updates that arrive while the gesture is disabled or in a state it
 * does not handle, then raises the registered event or logs when there is none of the right type.
 * Tap and drag also cast a ray from the main camera to find their Touchable or Draggable
 * components. A tap forgets its finds at the next tap, while a drag keeps them from its begin to
 * its end.
 */
#include "game/world/input/gesture_controllers.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "game/world/input/draggable.h"
#include "game/world/input/input_game_events.h"
#include "game/world/input/main_camera_ray.h"
#include "game/world/input/touchable.h"

namespace nelva {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void GestureControllerBase::Describe(engine::TypeBuilder<GestureControllerBase>& type) { type.Base<engine::Component>(); }

int GestureControllerBase::CompareTo(const engine::Object* other) const {
  const auto* controller = dynamic_cast<const GestureControllerBase*>(other);
  if (!controller) throw std::invalid_argument("Object is not a GestureControllerBase");
  // Widened to int before subtracting, so the sign survives: tap against drag gives 10 - 40 = -30,
  // where a byte would wrap to 226.
  return static_cast<int>(Order()) - static_cast<int>(controller->Order());
}

void GestureControllerBase::CreateGesture() { throw engine::NotImplementedError("Empty base method is being used"); }

void GestureControllerBase::InitGesture() { throw engine::NotImplementedError("Empty base method is being used"); }

void TapGestureController::Describe(engine::TypeBuilder<TapGestureController>& type) {
  type.Base<GestureController<engine::TapGestureRecognizer>>()
      .Field("rayCastDistance", &TapGestureController::rayCastDistance)
      .Field("touchableLayer", &TapGestureController::touchableLayer)
      .Field("byPassUI", &TapGestureController::byPassUI);
}

void TapGestureController::GestureCallback(engine::TapGestureRecognizer& gesture) {
  // A tap counts once, when it ends; other state updates are ignored.
  if (!gestureEnabled || gesture.State() != engine::GestureState::Ended) return;
  if (byPassUI) {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (events && events->IsPointerOverUi(gesture.FingerId())) return;
  }
  const engine::Vector2 position = gesture.Focus();
  engine::RaycastHit hit;
  // Cleared before the ray is cast, so a miss leaves no touchables from the previous tap to be
  // touched below.
  touched_.clear();
  const bool touched = RaycastFromMainCamera(position, rayCastDistance, touchableLayer, hit);
  if (touched) {
    if (const engine::SceneObject* object = hit.object.Get()) {
      // One object may carry several touchables, and all are collected. They are touched only
      // after the event, so the walk over the components is finished before any listener or Touch
      // can alter them.
      for (const engine::Ref<engine::Component>& component : object->Components()) {
        if (auto* touchable = dynamic_cast<Touchable*>(component.Get())) touched_.emplace_back(touchable);
      }
    }
  }
  if (Vector2BoolGameEvent* event = Registered<Vector2BoolGameEvent>()) {
    event->Raise(position, touched);
  } else {
    engine::Log::Info("Lanza evento de tap");
  }
  for (const engine::Ref<Touchable>& touchable : touched_) {
    // Resolved again at the time of the call, because a listener or an earlier Touch may have
    // destroyed the component.
    if (Touchable* live = touchable.Get()) live->Touch(hit);
  }
}

void PinchGestureController::Describe(engine::TypeBuilder<PinchGestureController>& type) {
  type.Base<GestureController<engine::ScaleGestureRecognizer>>();
}

void PinchGestureController::InitGesture() {
  // The base step links the events and partner gestures, so an override that skips it loses both.
  // The recogniser is null until CreateGesture has run, hence the check that follows.
  GestureController::InitGesture();
  if (recognizer) recognizer->zoomSpeed = 1;
}

void PinchGestureController::GestureCallback(engine::ScaleGestureRecognizer& gesture) {
  if (!gestureEnabled || gesture.State() != engine::GestureState::Changed) return;
  if (Vector2FloatGameEvent* event = Registered<Vector2FloatGameEvent>()) {
    event->Raise(gesture.Focus(), gesture.ScaleMultiplier());
  } else {
    engine::Log::Info("Lanza evento de zoom/pinch");
  }
}

void RotationGestureController::Describe(engine::TypeBuilder<RotationGestureController>& type) {
  type.Base<GestureController<engine::RotateGestureRecognizer>>();
}

void RotationGestureController::GestureCallback(engine::RotateGestureRecognizer& gesture) {
  if (!gestureEnabled || gesture.State() != engine::GestureState::Changed) return;
  if (Vector2FloatGameEvent* event = Registered<Vector2FloatGameEvent>()) {
    // The recogniser reports the turn since its last step in radians and the event carries
    // degrees: 0.1 becomes about 5.73.
    event->Raise(gesture.Focus(), gesture.RotationRadiansDelta() * kDegreesPerRadian);
  } else {
    engine::Log::Info("Lanza evento de rotación");
  }
}

void DragGestureController::Describe(engine::TypeBuilder<DragGestureController>& type) {
  type.Base<GestureController<engine::LongPressGestureRecognizer>>()
      .Field("rayCastDistance", &DragGestureController::rayCastDistance)
      .Field("draggableLayer", &DragGestureController::draggableLayer)
      .Field("minimumDurationSeconds", &DragGestureController::minimumDurationSeconds)
      .Field("draggables", &DragGestureController::draggables);
}

void DragGestureController::InitGesture() {
  GestureController::InitGesture();
  if (!recognizer) return;
  recognizer->maximumNumberOfTouchesToTrack = 1;
  // Handed over once, here: changing the field after InitGesture does not alter the recogniser.
  recognizer->minimumDurationSeconds = minimumDurationSeconds;
}

void DragGestureController::GestureCallback(engine::LongPressGestureRecognizer& gesture) {
  if (!gestureEnabled) return;
  const engine::GestureState state = gesture.State();
  if (state == engine::GestureState::Cancelled) {
    // A press cut short (its finger cancelled, the recogniser switched off) has no end: its targets are let
    // go, so that the next press does not call them twice.
    draggables.clear();
    return;
  }
  if (state != engine::GestureState::Began && state != engine::GestureState::Changed && state != engine::GestureState::Ended) {
    return;
  }
  // Targets are looked for only at the begin. Later steps keep calling the same ones even when the
  // finger has moved off them, and an object dragged over joins nothing.
  if (state == engine::GestureState::Began) {
    engine::RaycastHit hit;
    if (RaycastFromMainCamera(gesture.Focus(), rayCastDistance, draggableLayer, hit)) {
      if (const engine::SceneObject* object = hit.object.Get()) {
        for (const engine::Ref<engine::Component>& component : object->Components()) {
          if (auto* draggable = dynamic_cast<Draggable*>(component.Get())) draggables.emplace_back(draggable);
        }
      }
    }
  }
  // Raised whether or not the ray found a draggable, and before the draggables are called, so
  // listeners hear of a step ahead of its targets.
  if (LongPressGameEvent* event = Registered<LongPressGameEvent>()) {
    event->Raise(&gesture);
  } else {
    engine::Log::Info("Lanza evento de drag");
  }
  if (draggables.empty()) return;
  for (const engine::Ref<Draggable>& target : draggables) {
    Draggable* draggable = target.Get();
    // A draggable destroyed in mid-drag is passed over while the others go on.
    if (!draggable) continue;
    switch (state) {
      case engine::GestureState::Began: draggable->OnDragBegun(gesture); break;
      case engine::GestureState::Changed: draggable->OnBeingDragged(gesture); break;
      // Only Ended can arrive here, since the checks above have already returned for every state
      // but Began, Changed and Ended.
      default: draggable->OnDragFinished(gesture); break;
    }
  }
  // Let go only after the loop, so each target gets its OnDragFinished and the next press starts
  // with an empty list.
  if (state == engine::GestureState::Ended) draggables.clear();
}

}  // namespace nelva
