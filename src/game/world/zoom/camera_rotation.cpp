/*
 * Turns the session origin by a yaw in degrees about the point that the main camera's ray through
 * the screen centre hits. Requests arrive through OnRotationChangedEvent, which is listened to
 * from waking until destruction, so disabling the component does not unsubscribe it here. A turn
 * that was applied is announced through OnRotationDetected.
 */
#include "game/world/zoom/camera_rotation.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/world/input/main_camera_ray.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"

namespace nelva {

void CameraRotation::Describe(engine::TypeBuilder<CameraRotation>& type) {
  type.Base<engine::Component>()
      .Field("OnRotationChangedEvent", &CameraRotation::OnRotationChangedEvent)
      .Field("OnRotationDetected", &CameraRotation::OnRotationDetected)
      .Field("m_SessionOrigin", &CameraRotation::m_SessionOrigin)
      .Method("RotateAroundTransform", &CameraRotation::RotateAroundTransform);
}

void CameraRotation::OnWake() { OnRotationChangedEvent.AddEventListener({this, &CameraRotation::RotateAroundTransform}); }

void CameraRotation::OnDestroyed() { OnRotationChangedEvent.RemoveEventListener({this, &CameraRotation::RotateAroundTransform}); }

void CameraRotation::RotateAroundTransform(engine::Ref<engine::SceneObject>, float degreesRotated) {
  if (!m_SessionOrigin) {
    engine::Log::Error("{} has no m_SessionOrigin to turn; the turn of {} degrees is not applied", DebugName(), degreesRotated);
    return;
  }
  const engine::Screen& screen = engine::Screen::Of(engine::Engine::Current());
  const engine::Vector2 centre{screen.width * 0.5f, screen.height * 0.5f};
  engine::RaycastHit hit;
  // A miss leaves the origin as it is and returns before the event, so OnRotationDetected follows
  // only a request that found a pivot.
  if (!RaycastFromMainCamera(centre, std::numeric_limits<float>::infinity(), engine::kAllLayers, hit)) return;
  AdvancedVRTransformAllocator::RotateFrom(*m_SessionOrigin, hit.point, {0, degreesRotated, 0});
  // A request of 0 degrees takes the same path, so with a hit it raises this event too.
  if (GameEvent* detected = OnRotationDetected.Get()) detected->Raise();
}

}  // namespace nelva
