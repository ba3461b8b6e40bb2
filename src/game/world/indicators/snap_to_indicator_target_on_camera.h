#pragma once
// A marker held on its target by the position constraint of its own object: each activation adds the target as a
// source of weight 1 (sources of earlier activations stay) and sets the constraint's offset; it shows while the
// target is in view, as the target's config says, and hides when the target leaves the view.

#include "engine/animation/position_constraint.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/world/indicators/indicator_behaviour_base.h"

namespace nelva {

class SnapToIndicatorTargetOnCamera : public IndicatorBehaviourBase {
 public:
  static void Describe(engine::TypeBuilder<SnapToIndicatorTargetOnCamera>& type);

  /// The position constraint of its object; null when it has none.
  engine::PositionConstraint* PositionConstraint() const;

  void Activate(engine::Ref<IndicatorTarget> target) override;
  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override;
  void ExitOnCamera(engine::Ref<IndicatorTarget> target) override;

  engine::Vector3 offset{0};
};

}  // namespace nelva
