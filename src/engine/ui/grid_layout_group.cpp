/*
 * Works out a column and row count, then derives both the grid's own size and its children's
 * places from it. Measure and Arrange share CellCounts, so for the same rectangle and children
 * they agree on the cells. Children get the cell size whatever they measured themselves. In a
 * flexible grid one axis follows the current extent of the other, so that extent has to be settled
 * before the result is final.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// Covers every field that Measure and Arrange read, the base's included. A new field that they use
// belongs here too, or a change to it could pass for an unchanged frame.
void GridLayoutGroup::HashLayout(LayoutHash& hash) const {
  LayoutGroup::HashLayout(hash);
  hash.Add(cellSize);
  hash.Add(spacing);
  hash.Add(static_cast<int>(startAxis));
  hash.Add(static_cast<int>(constraint));
  hash.Add(constraintCount);
}

glm::ivec2 GridLayoutGroup::CellCounts(int count, Vector2 size) const {
  const int fixed = std::max(1, constraintCount);
  // Rounds up, so a partial line still gets its cells: 7 children in 3 columns give 9 / 3 = 3
  // rows.
  auto ceilDivide = [](int a, int b) { return (a + b - 1) / b; };
  count = std::max(count, 1);
  switch (constraint) {
    case GridConstraint::FixedColumnCount: return {fixed, ceilDivide(count, fixed)};
    case GridConstraint::FixedRowCount: return {ceilDivide(count, fixed), fixed};
    case GridConstraint::Flexible: break;
  }
  // As many cells as fit along the start axis; at least one.
  const int axis = startAxis == GridAxis::Horizontal ? 0 : 1;
  const float inner = size[axis] - PaddingTotal(axis);
  // n cells take n sizes but only n - 1 gaps, hence the one extra spacing: an inner width of 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from
  // losing a cell that fits exactly.
  const int fit = std::max(1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / (cellSize[axis] + spacing[axis]))));
  return axis == 0 ? glm::ivec2{fit, ceilDivide(count, fit)} : glm::ivec2{ceilDivide(count, fit), fit};
}

LayoutSizes GridLayoutGroup::Measure(const std::vector<LayoutChild>& children, const Rect& rect) const {
  const int count = static_cast<int>(children.size());
  LayoutSizes sizes;
  auto extent = [&](int axis, int cells) {
    return PaddingTotal(axis) + cellSize[axis] * static_cast<float>(cells) +
           spacing[axis] * static_cast<float>(std::max(cells - 1, 0));
  };
  if (constraint == GridConstraint::Flexible && startAxis == GridAxis::Horizontal) {
    // Width is free: at least one cell, preferably a square block; the height follows the current width.
    sizes.min.x = extent(0, 1);
    sizes.preferred.x = extent(0, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    // Without children no cells are counted, because CellCounts reports at least one; the height
    // is then the padding alone.
    sizes.min.y = sizes.preferred.y = extent(1, count ? CellCounts(count, {rect.width, rect.height}).y : 0);
  } else if (constraint == GridConstraint::Flexible) {
    sizes.min.y = extent(1, 1);
    sizes.preferred.y = extent(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    sizes.min.x = sizes.preferred.x = extent(0, count ? CellCounts(count, {rect.width, rect.height}).x : 0);
  } else {
    const glm::ivec2 cells = count ? CellCounts(count, {rect.width, rect.height}) : glm::ivec2{0};
    sizes.min = sizes.preferred = Vector2{extent(0, cells.x), extent(1, cells.y)};
  }
  return sizes;
}

void GridLayoutGroup::Arrange(const std::vector<LayoutChild>& children, const Rect& rect) const {
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const glm::ivec2 cells = CellCounts(count, {rect.width, rect.height});
  // The block actually used: a partial last row (or column) does not widen it.
  glm::ivec2 used = cells;
  // With room for five columns and only three children, the block is three wide, so centring
  // centres what is there.
  if (startAxis == GridAxis::Horizontal)
    used.x = std::min(cells.x, count);
  else
    used.y = std::min(cells.y, count);
  const Vector2 block{cellSize.x * static_cast<float>(used.x) + spacing.x * static_cast<float>(used.x - 1),
                      cellSize.y * static_cast<float>(used.y) + spacing.y * static_cast<float>(used.y - 1)};
  Vector2 start;
  for (int axis = 0; axis < 2; ++axis) {
    const float inner = (axis == 0 ? rect.width : rect.height) - PaddingTotal(axis);
    // A block larger than the inner space makes the spare room negative, so a centred one
    // overhangs both sides equally.
    start[axis] = PaddingStart(axis) + (inner - block[axis]) * AlignmentFraction(axis);
  }
  for (int i = 0; i < count; ++i) {
    // Child 5 lands in column 2, row 1 when filling rows of three, and in column 1, row 2 when
    // filling columns of three.
    const int column = startAxis == GridAxis::Horizontal ? i % cells.x : i / cells.y;
    const int row = startAxis == GridAxis::Horizontal ? i / cells.x : i % cells.y;
    RectTransform& child = *children[static_cast<std::size_t>(i)].rect;
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace engine::ui
