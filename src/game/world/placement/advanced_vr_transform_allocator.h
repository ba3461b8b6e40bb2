#pragma once
// A stand-in until the placement helpers are written: only the declaration that the environment scenes call, and
// no definition, so NELVA_ADVANCED_VR_TRANSFORM_ALLOCATOR_STUB tells callers not to call it yet. The helpers' own
// header replaces this one and does not define the macro.
//
// Static operations that show, zoom and turn content by moving, scaling or turning the AR origin.

#include "engine/core/maths.h"

#define NELVA_ADVANCED_VR_TRANSFORM_ALLOCATOR_STUB 1

namespace engine {
class SceneObject;
}

namespace nelva {

class AdvancedVRTransformAllocator {
 public:
  AdvancedVRTransformAllocator() = delete;

  /// Makes `transform` appear at `positionToAppearAt`, in the AR camera's local coordinates, with
  /// `rotationToApply`, by moving and turning the AR origin; the content itself does not move.
  static void ShowContentAt(engine::SceneObject& origin, engine::SceneObject& transform, engine::Vector3 positionToAppearAt,
                            engine::Quaternion rotationToApply);
};

}  // namespace nelva
