/*
 * Computes a marker position from the object's collider and a reference point. `GetPosition` finds
 * the collider and passes it with the reference to `ClosestPoint`, which has a solution for each
 * simple shape; spheres and capsules both end in `ClosestOnBall`. The manager asks for this
 * position while refreshing, so the result feeds the classification too.
 */
#include "game/world/indicators/indicator_target_boards.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void IndicatorTargetBoards::Describe(engine::TypeBuilder<IndicatorTargetBoards>& type) {
  type.Base<IndicatorTarget>().Field("location", &IndicatorTargetBoards::location);
}

void IndicatorTargetBoardsOffset::Describe(engine::TypeBuilder<IndicatorTargetBoardsOffset>& type) {
  type.Base<IndicatorTargetBoards>().Field("offset", &IndicatorTargetBoardsOffset::offset);
}

namespace {

// Projects `p` on the line and clamps to the ends: from (0,0,0) to (0,4,0) with p = (3,1,0), t = 4
// / 16 = 0.25 and the result is (0,1,0). A segment of no length yields `a`.
engine::Vector3 ClosestOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
  const engine::Vector3 along = b - a;
  const float length = glm::dot(along, along);
  const float t = length > 0 ? std::clamp(glm::dot(p - a, along) / length, 0.0f, 1.0f) : 0.0f;
  return a + along * t;
}

/// The point of a ball round `centre` closest to `p` (`p` itself when inside).
engine::Vector3 ClosestOnBall(engine::Vector3 centre, float radius, engine::Vector3 p) {
  // For a radius of 0 or more, a point at the very centre takes the inside branch, so the division
  // never meets a zero distance.
  const engine::Vector3 apart = p - centre;
  const float distance = glm::length(apart);
  return distance <= radius ? p : centre + apart * (radius / distance);
}

engine::Vector3 ClosestPoint(const engine::Collider& collider, engine::Vector3 p) {
  const engine::SceneObject& object = collider.Owner();
  // Absolute values keep radii positive on mirrored objects.
  const engine::Vector3 scale = glm::abs(engine::LossyScale(object));
  const float largest = std::max({scale.x, scale.y, scale.z});
  switch (collider.Kind()) {
    case engine::ColliderKind::Box: {
      const auto& box = static_cast<const engine::BoxCollider&>(collider);
      // Clamped in the object's own space, where the box is aligned to the axes; the transform
      // back restores rotation and scale.
      const engine::Vector3 local = object.InverseTransformPoint(p);
      const engine::Vector3 half = box.size * 0.5f;
      return object.TransformPoint(glm::clamp(local, box.center - half, box.center + half));
    }
    case engine::ColliderKind::Sphere: {
      const auto& sphere = static_cast<const engine::SphereCollider&>(collider);
      return ClosestOnBall(object.TransformPoint(sphere.center), sphere.radius * largest, p);
    }
    case engine::ColliderKind::Capsule: {
      const auto& capsule = static_cast<const engine::CapsuleCollider&>(collider);
      const int axis = std::clamp(capsule.direction, 0, 2);
      // The radius scales with the two axes across the capsule: for axis 1 these are 2 and 0.
      const float radius = capsule.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      engine::Vector3 tip{0};
      // The height includes the round ends: height 2 and radius 0.5 put the tips 0.5 from the
      // centre. A height of twice the radius or less leaves a ball.
      tip[axis] = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
      const engine::Vector3 a = object.TransformPoint(capsule.center - tip);
      const engine::Vector3 b = object.TransformPoint(capsule.center + tip);
      return ClosestOnBall(ClosestOnSegment(a, b, p), radius, p);
    }
    case engine::ColliderKind::Mesh: break;
  }
  return object.Position();
}

}  // namespace

engine::Vector3 IndicatorTargetBoards::ClosestToLocation() const {
  const engine::Collider* collider = Owner().GetComponent<engine::Collider>();
  if (!collider) {
    // Asked every frame: once a target is enough to tell.
    if (!reportedNoCollider_) engine::Log::Info("No contiene Collider");
    reportedNoCollider_ = true;
    return Owner().Position();
  }
  const engine::SceneObject* reference = location.Get();
  return reference ? ClosestPoint(*collider, reference->Position()) : Owner().Position();
}

engine::Vector3 IndicatorTargetBoards::GetPosition() const { return ClosestToLocation(); }

engine::Vector3 IndicatorTargetBoardsOffset::GetPosition() const {
  // The manager asks for the position before it stores the new state, so this sees the state of
  // the previous pass.
  if (CurrentState() == TargetState::OutOfCamera) return ClosestToLocation() + offset;
  return Owner().Position();
}

}  // namespace nelva
