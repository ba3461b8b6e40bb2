/*
 * Spins its object with horizontal drags. The begin event tests what lies under the finger and
 * stores the answer in `isRotating`, which gates the rotation for every later event until the end
 * or until the component is disabled.
 */
#include "game/world/globe/earth_map.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/input/main_camera_ray.h"

namespace nelva {

void EarthMap::Describe(engine::TypeBuilder<EarthMap>& type) {
  type.Base<engine::Component>()
      .Field("OnDragRegistered", &EarthMap::OnDragRegistered)
      .Field("isRotating", &EarthMap::isRotating)
      .Field("speed", &EarthMap::speed)
      .Method("RotateEarth", &EarthMap::RotateEarth)
      .Method("EnableRotation", &EarthMap::EnableRotation)
      .Method("DisableRotation", &EarthMap::DisableRotation);
}

void EarthMap::OnEnabled() { OnDragRegistered.AddEventListener({this, &EarthMap::OnDragReaction}); }

void EarthMap::OnDisabled() {
  OnDragRegistered.RemoveEventListener({this, &EarthMap::OnDragReaction});
  isRotating = false;
}

void EarthMap::OnDragReaction(engine::LongPressGestureRecognizer* drag) {
  if (!drag) return;
  if (drag->State() == engine::GestureState::Began) {
    engine::RaycastHit hit;
    const engine::SceneObject* touched = nullptr;
    if (RaycastFromMainCamera(drag->StartFocus(), std::numeric_limits<float>::infinity(), engine::kAllLayers, hit)) {
      touched = hit.object.Get();
    }
    // A ray that hits nothing leaves `touched` null, which also clears a flag left set by an
    // earlier drag.
    isRotating = touched && touched->tag == "EarthGlobe";
  }
  // A `DeltaX` of 12 at speed 0.5 turns the sphere by -6 degrees. The end event still turns it, as
  // the flag is cleared afterwards.
  if (isRotating) RotateEarth(-drag->DeltaX() * speed);
  if (drag->State() == engine::GestureState::Ended) isRotating = false;
}

void EarthMap::RotateEarth(float degrees) {
  engine::SceneObject& sphere = Owner();
  // Multiplying on the right applies the turn in the object's own frame; on the left it would turn
  // about the parent's up axis.
  sphere.localRotation = sphere.localRotation * engine::maths::Euler({0, degrees, 0});
}

}  // namespace nelva
