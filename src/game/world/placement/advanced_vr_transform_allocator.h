#pragma once
// Moving what the player sees by moving the AR origin (the root of the camera rig) instead of the content. The
// origin has one child, the camera rig; `ZoomTo` and `RotateFrom` detach every child of the origin and put back
// only the first one. Each needs the running engine's tracking service and does nothing without one.

#include "engine/core/maths.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class AdvancedVRTransformAllocator {
 public:
  AdvancedVRTransformAllocator() = delete;

  /// Makes `transform` appear at `positionToAppearAt`, a point in the AR camera's local coordinates, turned by
  /// `rotationToApply`. When the camera's parent is not the origin itself, the origin first takes that parent's
  /// place and the parent and the origin lose their own turn.
  static void ShowContentAt(engine::SceneObject& origin, engine::SceneObject& transform, engine::Vector3 positionToAppearAt,
                            engine::Quaternion rotationToApply);
  /// Scales the origin to `scale` about the vertical line through `point`; the origin keeps its position.
  static void ZoomTo(engine::SceneObject& origin, engine::Vector3 point, engine::Vector3 scale);
  /// Turns the origin by the Euler angles `rotation` about `point`, where the origin then stays.
  static void RotateFrom(engine::SceneObject& origin, engine::Vector3 point, engine::Vector3 rotation);
};

}  // namespace nelva
