/*
 * Turns a box or sphere collider's local shape into world-space values and passes them to the
 * physics overlap query, which fills the caller's buffer and gives back the count.
 */
#include "game/world/fade/collider_overlap_queries.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace nelva::ColliderOverlapQueries {

int OverlapBoxNonAlloc(const engine::BoxCollider& box, std::span<engine::Ref<engine::Collider>> results,
                       std::uint32_t layerMask) {
  const engine::SceneObject& object = box.Owner();
  const engine::Vector3 centre = object.TransformPoint(box.center);
  // Half the size, scaled per axis: a size of 2 under a scale of 3 gives a half extent of 3.
  const engine::Vector3 halfExtents = box.size * 0.5f * engine::LossyScale(object);
  return engine::Physics::Current().OverlapBox(centre, halfExtents, object.Rotation(), results, layerMask);
}

int OverlapSphereNonAlloc(const engine::SphereCollider& sphere, std::span<engine::Ref<engine::Collider>> results,
                          std::uint32_t layerMask) {
  const engine::SceneObject& object = sphere.Owner();
  const engine::Vector3 centre = object.TransformPoint(sphere.center);
  const engine::Vector3 scale = engine::LossyScale(object);
  // A sphere has one radius, so the largest axis scale wins: radius 0.5 under scale (1, 2, 4)
  // becomes 2.
  const float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
  return engine::Physics::Current().OverlapSphere(centre, radius, results, layerMask);
}

}  // namespace nelva::ColliderOverlapQueries
