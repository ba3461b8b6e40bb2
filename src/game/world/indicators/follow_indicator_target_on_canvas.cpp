/*
 * Turns the target's place into a screen point, then into the parent's local space, and moves the
 * widget's pivot there. Entering and leaving the view only switch the object on and off; the
 * placing is left to the update, which the base class calls right after the enter.
 */
#include "game/world/indicators/follow_indicator_target_on_canvas.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/widget_placement.h"

namespace nelva {

void FollowIndicatorTargetOnCanvas::Describe(engine::TypeBuilder<FollowIndicatorTargetOnCanvas>& type) {
  type.Base<IndicatorBehaviourBase>();
}

void FollowIndicatorTargetOnCanvas::EnterOnCamera(engine::Ref<IndicatorTarget>) { Owner().SetActive(true); }

void FollowIndicatorTargetOnCanvas::UpdateOnCamera(engine::Ref<IndicatorTarget> target) {
  engine::Vector3 screen;
  if (const auto* widget = target->Owner().GetComponent<engine::ui::RectTransform>()) {
    // A widget of the interface is already on the screen: the marker goes to the middle of it.
    const engine::Vector2 middle = widget->ScreenRect().Center();
    screen = {middle.x, middle.y, 0};
  } else {
    const engine::Camera* main = engine::Camera::Main();
    // Returns before anything is moved, so the marker keeps its last place.
    if (!main) return;
    screen = main->WorldToScreenPoint(target->GetPosition());
  }
  engine::SceneObject& object = Owner();
  const engine::SceneObject* parent = object.Parent();
  // Takes x and y from the screen point but z from the marker itself, so the target's depth before
  // the camera does not enter the conversion. Without a parent the world point already serves as
  // the local one.
  const engine::Vector3 world{screen.x, screen.y, object.Position().z};
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  MoveWidgetPivotTo(object, {local.x, local.y});
}

void FollowIndicatorTargetOnCanvas::ExitOnCamera(engine::Ref<IndicatorTarget>) { Owner().SetActive(false); }

}  // namespace nelva
