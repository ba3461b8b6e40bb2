/*
 * Computes a widget's rectangle from its anchors, pivot and offsets, and keeps its object's local
 * position in step with them. Rectangles are worked out on demand, each from its parent's, while
 * positions change only when Place runs. Place also remembers what it wrote, which is how it
 * notices that other code has moved the object. The matrix helpers at the end carry rectangles
 * into world space or into another widget's space.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

// In a parent 400 wide, anchors at 0.25 and 0.75 with a sizeDelta of 20 give 400 * 0.5 + 20 = 220;
// a pivot of 0.5 then puts the left edge at -110.
Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 size = Vector2{parent.width, parent.height} * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotPositionIn(const Rect& parent) const {
  const Vector2 parentSize{parent.width, parent.height};
  const Vector2 anchored = parentSize * (anchorMax - anchorMin);
  // The pivot fraction applies to the span between the anchors, not to the widget's size, so
  // sizeDelta has no part in the position.
  return parent.Min() + parentSize * anchorMin + anchored * pivot + anchoredPosition;
}

RectTransform* RectTransform::ParentTransform() const {
  SceneObject* parent = Owner().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = ParentTransform();
  return parent ? parent->LocalRect() : Rect{};
}

// Recurses through ParentRect up to the first ancestor without a RectTransform; nothing is cached,
// so a call costs more the deeper the widget sits.
Rect RectTransform::LocalRect() const { return RectIn(ParentRect()); }

void RectTransform::Place(const Rect& parent, SceneObject& owner) {
  const Vector2 current{owner.localPosition.x, owner.localPosition.y};
  // written_ is NaN until the first call, which therefore overwrites the object's position instead
  // of adopting it. Later, an object written at 50 and found at 60 adds 10 to anchoredPosition.
  if (!std::isnan(written_.x) && current != written_) anchoredPosition += current - written_;
  const Vector2 position = PivotPositionIn(parent);
  owner.localPosition.x = position.x;
  owner.localPosition.y = position.y;
  written_ = position;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Takes in an outside move first; left to the second Place, it would be added on top of the new
  // value.
  Place(ParentRect());
  anchoredPosition = position;
  Place(ParentRect());
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Place(ParentRect());
  sizeDelta = size;
  Place(ParentRect());
}

void RectTransform::SetSize(int axis, float size) {
  const Rect parent = ParentRect();
  const float parentSize = axis == 0 ? parent.width : parent.height;
  Vector2 delta = sizeDelta;
  // For a size of 300 between anchors 0 and 1 of a parent 400 wide, the delta is -100.
  delta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
  SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect rect = LocalRect();
  const glm::mat4 world = WorldMatrixOf(Owner());
  const Vector2 local[4] = {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  std::array<Vector3, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(world * glm::vec4(local[i], 0, 1));
  return corners;
}

Rect RectTransform::ScreenRect() const { return TransformedBounds(WorldMatrixOf(Owner()), LocalRect()); }

Rect RectTransform::BoundsIn(const RectTransform& space) const {
  return TransformedBounds(glm::inverse(WorldMatrixOf(space.Owner())) * WorldMatrixOf(Owner()), LocalRect());
}

glm::mat4 LocalMatrix(const SceneObject& object) {
  // A point is scaled first, then rotated, then moved.
  return glm::scale(glm::translate(glm::mat4(1), object.localPosition) * glm::mat4_cast(object.localRotation), object.localScale);
}

glm::mat4 WorldMatrixOf(const SceneObject& object) {
  glm::mat4 matrix = LocalMatrix(object);
  for (const SceneObject* at = object.Parent(); at; at = at->Parent()) matrix = LocalMatrix(*at) * matrix;
  return matrix;
}

Rect TransformedBounds(const glm::mat4& matrix, const Rect& rect) {
  const Vector2 local[4] = {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  // Starting from the infinities, the first corner sets both bounds. All four corners count, since
  // a rotation or negative scale changes which one is lowest.
  Vector2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};
  for (const Vector2& corner : local) {
    const Vector2 at{matrix * glm::vec4(corner, 0, 1)};
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine::ui
