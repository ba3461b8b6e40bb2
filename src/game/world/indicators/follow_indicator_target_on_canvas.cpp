#include "game/world/indicators/follow_indicator_target_on_canvas.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/widget_placement.h"

namespace nelva {

void FollowIndicatorTargetOnCanvas::Describe(engine::TypeBuilder<FollowIndicatorTargetOnCanvas>& type) {
  type.Base<IndicatorBehaviourBase>();
}

void FollowIndicatorTargetOnCanvas::EnterOnCamera(engine::Ref<IndicatorTarget>) { Owner().SetActive(true); }

void FollowIndicatorTargetOnCanvas::UpdateOnCamera(engine::Ref<IndicatorTarget> target) {
  const engine::Camera* main = engine::Camera::Main();
  if (!main) return;
  const engine::Vector3 screen = main->WorldToScreenPoint(target->GetPosition());
  engine::SceneObject& object = Owner();
  const engine::SceneObject* parent = object.Parent();
  const engine::Vector3 world{screen.x, screen.y, object.Position().z};
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  MoveWidgetPivotTo(object, {local.x, local.y});
}

void FollowIndicatorTargetOnCanvas::ExitOnCamera(engine::Ref<IndicatorTarget>) { Owner().SetActive(false); }

}  // namespace nelva
