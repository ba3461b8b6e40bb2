/*
 * Pins a marker to its target through a PositionConstraint and switches the marker's object on and
 * off as the target enters and leaves the camera's view.
 */
#include "game/world/indicators/snap_to_indicator_target_on_camera.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"

namespace nelva {

void SnapToIndicatorTargetOnCamera::Describe(engine::TypeBuilder<SnapToIndicatorTargetOnCamera>& type) {
  type.Base<IndicatorBehaviourBase>().Field("offset", &SnapToIndicatorTargetOnCamera::offset);
}

engine::PositionConstraint* SnapToIndicatorTargetOnCamera::PositionConstraint() const {
  return Owner().GetComponent<engine::PositionConstraint>();
}

void SnapToIndicatorTargetOnCamera::Activate(engine::Ref<IndicatorTarget> target) {
  Owner().SetActive(true);
  engine::PositionConstraint* constraint = PositionConstraint();
  // The object is already active here, so a missing constraint or target leaves it shown but not
  // attached to anything new.
  if (!constraint || !target) return;
  constraint->AddSource({target->OwnerRef(), 1});
  // Copied at activation only: a later change to `offset` takes effect with the next Activate.
  constraint->translationOffset = offset;
}

void SnapToIndicatorTargetOnCamera::EnterOnCamera(engine::Ref<IndicatorTarget> target) {
  const IndicatorTargetConfig* config = target ? target->Config().Get() : nullptr;
  // A missing target or config counts as "do not show", so the object is hidden.
  Owner().SetActive(config && config->ShowOnScreen());
}

void SnapToIndicatorTargetOnCamera::ExitOnCamera(engine::Ref<IndicatorTarget>) { Owner().SetActive(false); }

}  // namespace nelva
