/*
 * Holds what layout groups share: their padding and alignment fields, and the conversion from
 * distances off the top left into anchors, size and pivot position.
 */
#include "engine/ui/layout_group.h"

#include "engine/content/describe.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<Component>().Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::HashLayout(LayoutHash& hash) const {
  hash.Add(Vector4{padding.left, padding.right, padding.top, padding.bottom});
  hash.Add(static_cast<int>(childAlignment));
}

float LayoutGroup::AlignmentFraction(int axis) const {
  const int anchor = static_cast<int>(childAlignment);
  // Relies on the order of TextAnchor, three to a row: MiddleRight is 5, giving 1 along x and 0.5
  // along y.
  return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // Both anchors must coincide for sizeDelta to be the size itself.
  child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.sizeDelta[axis] = size;
  // The pivot is what gets placed, and y runs upwards: position 20, size 100 and pivot 0.5 give 70
  // on x and -70 on y.
  child.anchoredPosition[axis] = axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, axis == 0 ? child.LocalRect().width : child.LocalRect().height);
}

}  // namespace engine::ui
