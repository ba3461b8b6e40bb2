#pragma once
// The arrow at the edge of the screen that points toward a target out of view. It shows on leaving the view and
// hides on entering it. At every update out of view it puts `_IndicatorPosition` (a widget inside a parent
// rectangle) on the border of a rectangle round the screen centre, of half-size the screen's half-size times
// (`width` + `height`), in the direction of the target, and turns `_IndicatorRotation` about z so that its up
// points that way (a target straight to the right turns it -90 degrees). A target behind the camera is taken as
// mirrored through the centre, which is where the phone has to turn to. `x` and `y` are authored but not read.
// Either object may be null, and `_IndicatorPosition` needs a RectTransform; otherwise that part is left alone.

#include "engine/core/ref.h"
#include "game/world/indicators/indicator_behaviour_base.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class FollowIndicatorTargetInScreen : public IndicatorBehaviourBase {
 public:
  static void Describe(engine::TypeBuilder<FollowIndicatorTargetInScreen>& type);

  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override;
  void EnterOutOfCamera(engine::Ref<IndicatorTarget> target) override;
  void UpdateOutOfCamera(engine::Ref<IndicatorTarget> target) override;

  engine::Ref<engine::SceneObject> _IndicatorPosition;
  engine::Ref<engine::SceneObject> _IndicatorRotation;
  float x = 0;
  float y = 0;
  float width = 0.5f;
  float height = 0.5f;
};

}  // namespace nelva
