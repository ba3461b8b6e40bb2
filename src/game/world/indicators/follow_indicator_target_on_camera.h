#pragma once
// A marker in the world that floats toward its target's position plus `offset` while the target is in view: each
// frame it moves the fraction `lerpSpeed` of the way (1 gets there at once, 0.5 halves the distance every frame),
// and each update takes the wanted position and the config's `lerpSpeed` again. Entering the view puts it straight
// there (unless `resetPositionOnEnterOnCamera` is off) and shows it as the config's `showOnScreen` says; leaving
// the view hides it.
// `FollowIndicatorTargetOnCameraExtras` takes its offset, an animator trigger and a scale from the target's
// `IndicatorTargetConfigExtra`; with another kind of config it behaves as the plain marker. `anim` may be null.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/world/indicators/indicator_behaviour_base.h"

namespace engine {
class Animator;
}

namespace nelva {

class FollowIndicatorTargetOnCamera : public IndicatorBehaviourBase {
 public:
  static void Describe(engine::TypeBuilder<FollowIndicatorTargetOnCamera>& type);

  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override;
  void UpdateOnCamera(engine::Ref<IndicatorTarget> target) override;
  void ExitOnCamera(engine::Ref<IndicatorTarget> target) override;

  engine::Vector3 offset{0};
  engine::Vector3 positionToReach{0};
  float lerpSpeed = 1;
  bool resetPositionOnEnterOnCamera = true;

 protected:
  void OnDisabled() override;

 private:
  engine::Routine Follow();
  engine::RoutineHandle following_;
};

class FollowIndicatorTargetOnCameraExtras : public FollowIndicatorTargetOnCamera {
 public:
  static void Describe(engine::TypeBuilder<FollowIndicatorTargetOnCameraExtras>& type);

  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override;
  void UpdateOnCamera(engine::Ref<IndicatorTarget> target) override;

  engine::Ref<engine::Animator> anim;
  float scale = 1;
};

}  // namespace nelva
