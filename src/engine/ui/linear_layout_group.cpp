/*
 * Measures and places children in a line, with one code path for rows and columns in which axis_
 * tells the main axis from the cross axis. Measure turns the children's sizes into the group's
 * own, and Arrange divides the rectangle it is given among them. Both count a child through
 * ChildSizes, so the room asked for and the room handed out rest on the same numbers. Neither
 * keeps state in the group between calls.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayoutGroup::spacing)
      .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
      .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

// axis_ is not hashed: the constructor fixes it and nothing in the class changes it later. The
// four switches go in as 0 or 1.
void LinearLayoutGroup::HashLayout(LayoutHash& hash) const {
  LayoutGroup::HashLayout(hash);
  hash.Add(spacing);
  hash.Add(Vector4{static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                   static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight)});
}

// Returns min in x, preferred in y and flexible in z, the order in which Measure and Arrange read
// them.
Vector3 LinearLayoutGroup::ChildSizes(const LayoutChild& child, int axis) const {
  const bool controls = axis == 0 ? childControlWidth : childControlHeight;
  const bool expands = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float min, preferred, flexible;
  if (controls) {
    min = child.sizes.min[axis];
    // Keeps preferred from falling below min, so that the Lerp in Arrange runs upwards from min.
    preferred = std::max(min, child.sizes.preferred[axis]);
    flexible = child.sizes.flexible[axis];
  } else {
    // A child whose size the group leaves alone counts with the size it has.
    min = preferred = axis == 0 ? child.rect->LocalRect().width : child.rect->LocalRect().height;
    flexible = 0;
  }
  // A larger share stays as it is: 0 becomes 1, 3 stays 3.
  if (expands) flexible = std::max(flexible, 1.0f);
  return {min, preferred, flexible};
}

LayoutSizes LinearLayoutGroup::Measure(const std::vector<LayoutChild>& children, const Rect&) const {
  LayoutSizes sizes;
  for (int axis = 0; axis < 2; ++axis) {
    float min = 0, preferred = 0, flexible = 0;
    const bool along = axis == axis_;
    for (const LayoutChild& child : children) {
      const Vector3 size = ChildSizes(child, axis);
      // Along the line the sizes add up; across it the largest child decides.
      if (along) {
        min += size.x;
        preferred += size.y;
        flexible += size.z;
      } else {
        min = std::max(min, size.x);
        preferred = std::max(preferred, size.y);
        flexible = std::max(flexible, size.z);
      }
    }
    // size() is unsigned, so without the empty check size() - 1 would wrap round to a huge count.
    // Three children of 100 with spacing 10 give 300 + 20 = 320.
    if (along && !children.empty()) {
      const float gaps = spacing * static_cast<float>(children.size() - 1);
      min += gaps;
      preferred += gaps;
    }
    sizes.min[axis] = min + PaddingTotal(axis);
    sizes.preferred[axis] = std::max(preferred, min) + PaddingTotal(axis);
    sizes.flexible[axis] = flexible;
  }
  return sizes;
}

void LinearLayoutGroup::Arrange(const std::vector<LayoutChild>& children, const Rect& rect) const {
  for (int axis = 0; axis < 2; ++axis) {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const float inner = (axis == 0 ? rect.width : rect.height) - PaddingTotal(axis);
    if (axis != axis_) {
      for (const LayoutChild& child : children) {
        const Vector3 size = ChildSizes(child, axis);
        const float given = controls ? std::clamp(inner, size.x, size.z > 0 ? inner : size.y) : size.y;
        // With padding 10, inner 200, given 100 and a fraction of 0.5 the child starts at 60.
        const float position = PaddingStart(axis) + (inner - given) * AlignmentFraction(axis);
        if (controls)
          SetChildAlongAxis(*child.rect, axis, position, given);
        else
          SetChildPositionAlongAxis(*child.rect, axis, position);
      }
      continue;
    }
    float minTotal = 0, preferredTotal = 0, flexibleTotal = 0;
    for (const LayoutChild& child : children) {
      const Vector3 size = ChildSizes(child, axis);
      minTotal += size.x;
      preferredTotal += size.y;
      flexibleTotal += size.z;
    }
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    minTotal += gaps;
    preferredTotal += gaps;
    float position = PaddingStart(axis);
    // Room left over with nobody to take it is split before and after by the alignment.
    if (flexibleTotal == 0 && preferredTotal < inner) position += (inner - preferredTotal) * AlignmentFraction(axis);
    // 0 gives the children their min, 1 their preferred size. With totals of 100 and 300 and an
    // inner size of 200 it is 0.5, so each child gets half of the way between its own two. Equal
    // totals are kept out because they would leave InverseLerp an empty range.
    const float towardsPreferred =
        inner < preferredTotal && preferredTotal > minTotal ? maths::InverseLerp(minTotal, preferredTotal, inner) : 1.0f;
    // Room beyond preferred for one unit of flexible size: inner 400, preferred 300 and a flexible
    // total of 2 give 50.
    const float perFlexible = inner > preferredTotal && flexibleTotal > 0 ? (inner - preferredTotal) / flexibleTotal : 0.0f;
    for (const LayoutChild& child : children) {
      const Vector3 size = ChildSizes(child, axis);
      const float given = maths::Lerp(size.x, size.y, towardsPreferred) + size.z * perFlexible;
      if (controls) {
        SetChildAlongAxis(*child.rect, axis, position, given);
      } else {
        const float own = axis == 0 ? child.rect->LocalRect().width : child.rect->LocalRect().height;
        // The child keeps its own size and is aligned within its slot: 100 wide in a slot of 150
        // with a fraction of 0.5, it moves in by 25.
        SetChildPositionAlongAxis(*child.rect, axis, position + (given - own) * AlignmentFraction(axis));
      }
      position += given + spacing;
    }
  }
}

}  // namespace engine::ui
