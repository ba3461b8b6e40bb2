/*
 * Builds a world ray from two points, the camera's position and the screen point projected at
 * depth 1, and hands it to the current physics world.
 */
#include "game/world/input/main_camera_ray.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace nelva {

bool RaycastFromMainCamera(engine::Vector2 screenPoint, float distance, std::uint32_t layerMask, engine::RaycastHit& hit,
                           engine::TriggerHits triggers) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const engine::Vector3 origin = camera->Owner().Position();
  // The difference of the two points serves only as a direction: it is not normalised here, and
  // the reach of the ray comes from `distance`.
  const engine::Vector3 through = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1});
  return engine::Physics::Current().Raycast(origin, through - origin, distance, layerMask, hit, triggers);
}

}  // namespace nelva
