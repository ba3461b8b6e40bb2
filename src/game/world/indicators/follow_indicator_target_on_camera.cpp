/*
 * Splits the following in two: the enter and update calls write `positionToReach` and `lerpSpeed`,
 * and the routine `Follow` reads them anew each frame and moves the object. Entering starts the
 * routine, and leaving or being disabled stops it. The subclass first takes `offset` from the
 * target's config and then runs the base calls, which use it.
 */
#include "game/world/indicators/follow_indicator_target_on_camera.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"

namespace nelva {

void FollowIndicatorTargetOnCamera::Describe(engine::TypeBuilder<FollowIndicatorTargetOnCamera>& type) {
  type.Base<IndicatorBehaviourBase>()
      .Field("offset", &FollowIndicatorTargetOnCamera::offset)
      .Field("positionToReach", &FollowIndicatorTargetOnCamera::positionToReach)
      .Field("lerpSpeed", &FollowIndicatorTargetOnCamera::lerpSpeed)
      .Field("resetPositionOnEnterOnCamera", &FollowIndicatorTargetOnCamera::resetPositionOnEnterOnCamera);
}

void FollowIndicatorTargetOnCameraExtras::Describe(engine::TypeBuilder<FollowIndicatorTargetOnCameraExtras>& type) {
  type.Base<FollowIndicatorTargetOnCamera>()
      .Field("anim", &FollowIndicatorTargetOnCameraExtras::anim)
      .Field("scale", &FollowIndicatorTargetOnCameraExtras::scale);
}

void FollowIndicatorTargetOnCamera::EnterOnCamera(engine::Ref<IndicatorTarget> target) {
  positionToReach = target->GetPosition() + offset;
  // Placed before it is shown, so that the marker does not appear where it last stood.
  if (resetPositionOnEnterOnCamera) Owner().SetPosition(positionToReach);
  const IndicatorTargetConfig* config = target->Config().Get();
  Owner().SetActive(config && config->ShowOnScreen());
  // The routine starts only if the object is active with its parents. The old one is stopped
  // first, or two loops would move the marker in the same frame.
  if (Owner().ActiveInHierarchy()) {
    StopRoutine(following_);
    following_ = StartRoutine(Follow());
  }
}

void FollowIndicatorTargetOnCamera::UpdateOnCamera(engine::Ref<IndicatorTarget> target) {
  positionToReach = target->GetPosition() + offset;
  if (const IndicatorTargetConfig* config = target->Config().Get()) lerpSpeed = config->LerpSpeed();
}

void FollowIndicatorTargetOnCamera::ExitOnCamera(engine::Ref<IndicatorTarget>) {
  StopRoutine(following_);
  following_ = {};
  Owner().SetActive(false);
}

void FollowIndicatorTargetOnCamera::OnDisabled() {
  StopRoutine(following_);
  following_ = {};
}

engine::Routine FollowIndicatorTargetOnCamera::Follow() {
  while (IsActiveAndEnabled()) {
    engine::SceneObject& object = Owner();
    // From 0 toward 8 at a speed of 0.25 the marker goes to 2, then to 3.5. The clamp makes a
    // speed of 1.5 count as 1, where it would otherwise overshoot to 12.
    object.SetPosition(glm::mix(object.Position(), positionToReach, std::clamp(lerpSpeed, 0.0f, 1.0f)));
    co_await engine::NextFrame{};
  }
}

void FollowIndicatorTargetOnCameraExtras::EnterOnCamera(engine::Ref<IndicatorTarget> target) {
  // Comes before the base call, which adds `offset` to the target's position. With another kind of
  // config, or none, the last `offset` stays.
  if (const auto* extra = dynamic_cast<const IndicatorTargetConfigExtra*>(target->Config().Get())) offset = extra->Offset();
  FollowIndicatorTargetOnCamera::EnterOnCamera(target);
}

void FollowIndicatorTargetOnCameraExtras::UpdateOnCamera(engine::Ref<IndicatorTarget> target) {
  const auto* extra = dynamic_cast<const IndicatorTargetConfigExtra*>(target->Config().Get());
  if (extra) offset = extra->Offset();
  FollowIndicatorTargetOnCamera::UpdateOnCamera(target);
  if (!extra) return;
  // Set again at every update, not once per entry; an empty trigger name sets none.
  if (engine::Animator* animator = anim.Get(); animator && !extra->Trigger().empty()) animator->SetTrigger(extra->Trigger());
  Owner().localScale = engine::Vector3(extra->Scale());
}

}  // namespace nelva
