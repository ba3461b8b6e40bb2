/*
 * Places a widget by its pivot, working through the anchored position when there is a
 * RectTransform.
 */
#include "game/world/indicators/widget_placement.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace nelva {

void MoveWidgetPivotTo(engine::SceneObject& widget, engine::Vector2 local) {
  engine::ui::RectTransform* rect = widget.GetComponent<engine::ui::RectTransform>();
  if (!rect) {
    widget.localPosition = {local.x, local.y, widget.localPosition.z};
    return;
  }
  const engine::Rect parent = rect->ParentRect();
  // Where the pivot would lie at anchored position zero. With the pivot at (30, 10) and
  // anchoredPosition (20, 0) this is (10, 10), so reaching (50, 40) takes (40, 30).
  const engine::Vector2 atZero = rect->PivotPositionIn(parent) - rect->anchoredPosition;
  rect->SetAnchoredPosition(local - atZero);
}

}  // namespace nelva
