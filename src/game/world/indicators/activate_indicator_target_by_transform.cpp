/*
 * Turns a scene object into an activation request by looking up its indicator target and raising
 * that target's identifier. The registry is asked anew on every call, so a target registered since
 * the last attempt is found.
 */
#include "game/world/indicators/activate_indicator_target_by_transform.h"

#include "engine/content/describe.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

void ActivateIndicatorTargetByTransform::Describe(engine::TypeBuilder<ActivateIndicatorTargetByTransform>& type) {
  // Both overloads share one described name, and `engine::Overload` selects which is meant, since
  // the bare address of an overloaded method is ambiguous.
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &ActivateIndicatorTargetByTransform::OnTargetActivationRequest)
      .Field("_listOfTargets", &ActivateIndicatorTargetByTransform::_listOfTargets)
      .Field("_targetToActivate", &ActivateIndicatorTargetByTransform::_targetToActivate)
      .Method("ActivateTarget", engine::Overload<>(&ActivateIndicatorTargetByTransform::ActivateTarget))
      .Method("ActivateTarget",
              engine::Overload<engine::Ref<engine::SceneObject>>(&ActivateIndicatorTargetByTransform::ActivateTarget));
}

void ActivateIndicatorTargetByTransform::ActivateTarget() { ActivateTarget(_targetToActivate); }

void ActivateIndicatorTargetByTransform::ActivateTarget(engine::Ref<engine::SceneObject> t) {
  const IndicatorTargetsList* list = _listOfTargets.Get();
  if (!list) return;
  // `t` is passed on unchecked; an empty result ends the call without a request.
  const engine::Ref<IndicatorTarget> target = list->GetIndicatorTargetByTransform(t);
  if (!target) return;
  if (IDAssetGameEvent* request = OnTargetActivationRequest.Get()) request->Raise(target->referenceID());
}

}  // namespace nelva
