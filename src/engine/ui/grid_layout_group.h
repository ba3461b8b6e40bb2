#pragma once
// Children in cells of one size, filled from the upper left along rows (or columns), in hierarchy order. The
// number of columns follows the width (flexible), or is fixed, or follows from a fixed number of rows. The block
// of cells sits in the rectangle by the child alignment.

#include <array>

#include "engine/ui/layout_group.h"

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr std::array<EnumName, 3> EnumNames(GridConstraint) {
  return {{{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}}};
}
enum class GridAxis { Horizontal, Vertical };
constexpr std::array<EnumName, 2> EnumNames(GridAxis) { return {{{"Horizontal", 0}, {"Vertical", 1}}}; }

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 cellSize{100};
  Vector2 spacing{0};
  GridAxis startAxis = GridAxis::Horizontal;  ///< rows first, or columns first
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  ///< columns or rows, for the fixed constraints

  /// Columns and rows for `count` children in a rectangle of `size` (padding included).
  glm::ivec2 CellCounts(int count, Vector2 size) const;

  LayoutSizes Measure(const std::vector<LayoutChild>& children, const Rect& rect) const override;
  void Arrange(const std::vector<LayoutChild>& children, const Rect& rect) const override;
  void HashLayout(LayoutHash& hash) const override;
};

}  // namespace engine::ui
