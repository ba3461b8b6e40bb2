#pragma once
// Targets that point at the part of their object's collider nearest to a reference point (`location`): a marker
// above a board's animal sits on the top of its box when `location` is a point high over it. The offset kind uses
// that point, plus `offset`, only while the target is out of view, and its own position otherwise.
// Without a collider a board target logs "No contiene Collider" (once) and offers its own position; without `location`
// it offers its own position too. A mesh collider counts as its object's position.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/world/indicators/indicator_target.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class IndicatorTargetBoards : public IndicatorTarget {
 public:
  static void Describe(engine::TypeBuilder<IndicatorTargetBoards>& type);

  engine::Vector3 GetPosition() const override;

  engine::Ref<engine::SceneObject> location;

 protected:
  /// The point of the collider closest to `location`, or the object's position when there is none.
  engine::Vector3 ClosestToLocation() const;

 private:
  mutable bool reportedNoCollider_ = false;
};

class IndicatorTargetBoardsOffset : public IndicatorTargetBoards {
 public:
  static void Describe(engine::TypeBuilder<IndicatorTargetBoardsOffset>& type);

  engine::Vector3 GetPosition() const override;

  engine::Vector3 offset{0};
};

}  // namespace nelva
