#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), in hierarchy order, `spacing`
// pixels apart. A group that controls its children's size on an axis sets it from their min, preferred and
// flexible sizes; one that forces them to expand gives spare room to every child (as a flexible share of at
// least 1), in size when it controls it, else as room around the child.

#include "engine/ui/layout_group.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayoutGroup>& type);

  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  LayoutSizes Measure(const std::vector<LayoutChild>& children, const Rect& rect) const override;
  void Arrange(const std::vector<LayoutChild>& children, const Rect& rect) const override;
  void HashLayout(LayoutHash& hash) const override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  /// A child's min, preferred and flexible size on an axis, as this group counts them.
  Vector3 ChildSizes(const LayoutChild& child, int axis) const;
  int axis_;  ///< 0: a row, 1: a column
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine::ui
