/*
 * Connects scene objects to the indicator events: an object is turned into a registered target,
 * and the target's identifier is what the events carry.
 */
#include "game/world/indicators/transform_indicator_requests.h"

#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

engine::Ref<IndicatorTarget> RequestIndicatorForTransform(engine::Ref<engine::SceneObject> object, IndicatorTargetsList* list,
                                                          IDAssetGameEvent* change, IDAssetGameEvent* activation) {
  if (!list) return {};
  list->Register(object);
  // Looked up after Register, which does nothing for a known object, so a repeated request gets
  // the existing target.
  engine::Ref<IndicatorTarget> target = list->GetIndicatorTargetByTransform(object);
  const IndicatorTarget* live = target.Get();
  if (!live) return target;
  // Held in a local so that both events carry the same identifier, whatever the listeners of the
  // first do to the target.
  const engine::Ref<IDAsset> id = live->referenceID();
  if (change) change->Raise(id);
  if (activation) activation->Raise(id);
  return target;
}

void RequestIndicatorDeactivation(const engine::Ref<IndicatorTarget>& target, IDAssetGameEvent* deactivation) {
  const IndicatorTarget* live = target.Get();
  if (live && deactivation) deactivation->Raise(live->referenceID());
}

}  // namespace nelva
