#pragma once
// The base of components that place and size the children of their widget: padding inside its rectangle and
// where the children sit when they do not fill it. The layout pass measures every widget from the leaves up,
// then asks each group, from the root down, to arrange its active children that do not ignore layout. Groups
// drive their children's anchors (to the top left), sizeDelta and anchoredPosition.

#include <array>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform;

/// Insets in pixels.
struct RectOffset {
  static void Describe(TypeBuilder<RectOffset>& type);
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
constexpr std::array<EnumName, 9> EnumNames(TextAnchor) {
  return {{{"UpperLeft", 0},
           {"UpperCenter", 1},
           {"UpperRight", 2},
           {"MiddleLeft", 3},
           {"MiddleCenter", 4},
           {"MiddleRight", 5},
           {"LowerLeft", 6},
           {"LowerCenter", 7},
           {"LowerRight", 8}}};
}

/// A child as the group sees it: its rectangle and what it measured.
struct LayoutChild {
  RectTransform* rect;
  LayoutSizes sizes;
};

class LayoutGroup : public Component, public LayoutInput {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// The group's own sizes from its children's, padding included.
  virtual LayoutSizes Measure(const std::vector<LayoutChild>& children, const Rect& rect) const = 0;
  /// Places the children inside `rect`, the group's rectangle in its own space.
  virtual void Arrange(const std::vector<LayoutChild>& children, const Rect& rect) const = 0;
  void HashLayout(LayoutHash& hash) const override;

 protected:
  /// The fraction of spare room before the children on an axis (0: x, 1: y counted downwards).
  float AlignmentFraction(int axis) const;
  float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  float PaddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
  /// Puts a child at `position` pixels from the group's left (x) or top (y) edge, sized `size` on that axis.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  /// The same, keeping the child's current size.
  static void SetChildPositionAlongAxis(RectTransform& child, int axis, float position);
};

}  // namespace engine::ui
