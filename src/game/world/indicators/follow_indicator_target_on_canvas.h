#pragma once
// A marker on the interface that stands over its target while the target is in view: shown on entering the view,
// moved at every update to the main camera's screen point of the target's position, hidden on leaving. Its object
// is a widget on the root canvas, where a world position is a screen position in pixels; it stands there from the
// frame it shows. Without a main camera an update leaves it where it is.

#include "game/world/indicators/indicator_behaviour_base.h"

namespace nelva {

class FollowIndicatorTargetOnCanvas : public IndicatorBehaviourBase {
 public:
  static void Describe(engine::TypeBuilder<FollowIndicatorTargetOnCanvas>& type);

  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override;
  void UpdateOnCamera(engine::Ref<IndicatorTarget> target) override;
  void ExitOnCamera(engine::Ref<IndicatorTarget> target) override;
};

}  // namespace nelva
