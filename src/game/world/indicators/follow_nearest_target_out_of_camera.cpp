/*
 * Searches the manager's active targets again every frame and keeps no result of its own: the
 * identifier being followed lives in `behaviour`, whose `ChangeTarget` does the switching.
 */
#include "game/world/indicators/follow_nearest_target_out_of_camera.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_behaviour_base.h"
#include "game/world/indicators/indicator_manager.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

void FollowNearestTargetOutOfCamera::Describe(engine::TypeBuilder<FollowNearestTargetOutOfCamera>& type) {
  type.Base<engine::Component>()
      .Field("manager", &FollowNearestTargetOutOfCamera::manager)
      .Field("behaviour", &FollowNearestTargetOutOfCamera::behaviour);
}

void FollowNearestTargetOutOfCamera::OnLateFrame() {
  IndicatorManager* indicators = manager.Get();
  IndicatorBehaviourBase* follower = behaviour.Get();
  if (!indicators || !follower) return;
  const IndicatorTargetsList* list = indicators->_listOfTargets.Get();
  const engine::SceneObject* camera = indicators->CurrentCamera().Get();
  if (!list || !camera) return;
  engine::Ref<IDAsset> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Ref<IDAsset>& id : indicators->ActiveTarget()) {
    // An active identifier may be null or have no entry in the registry; it is passed over before
    // its instance is asked for.
    if (!id || !list->Exists(id)) continue;
    const IndicatorTarget* target = list->GetInstance<IndicatorTarget>(id).Get();
    const IndicatorTargetConfig* config = target ? target->Config().Get() : nullptr;
    // `config` is null whenever `target` is, so this first test also guards the call on `target`.
    if (!config || !config->ShowOffScreen() || target->CurrentState() != IndicatorTarget::TargetState::OutOfCamera) continue;
    const engine::Vector3 apart = target->GetPosition() - camera->Position();
    // Squared distances order the targets as real ones do, without a root: an offset of (3, 4, 0)
    // gives 25 and one of (0, 6, 0) gives 36, so the first wins.
    const float distance = glm::dot(apart, apart);
    if (distance < best) {
      best = distance;
      nearest = id;
    }
  }
  // Still null when no target qualified, which makes the behaviour let its target go. An unchanged
  // identifier returns at once there, so calling this every frame does not restart the marker.
  follower->ChangeTarget(nearest);
}

}  // namespace nelva
