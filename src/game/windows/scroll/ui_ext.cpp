/*
 * Turns a widget's place into a scroll position: its corners are taken into the view's local
 * space, the distance between centres is measured there and then scaled to the normalised range.
 * `GetScrollCenterToTransform` runs these steps and returns the position without applying it;
 * `SetScrollNormal` applies one. The corner scratch is static, so calls must not overlap on
 * different threads.
 */
#include "game/windows/scroll/ui_ext.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace nelva {
namespace {

/// Below this many pixels of content beyond the view there is nothing to scroll, as the scroll view counts it.
constexpr float kNothingHidden = 0.001f;

}  // namespace

// Corners spanning (10, 20) to (110, 70) give {10, 20, 100, 50}. A rotated source gives the
// upright box around its corners.
engine::Rect UIExt::TransformBoundsTo(const engine::ui::RectTransform* source, const engine::ui::RectTransform* target) {
  if (!source) return {};
  fourCornersArray = source->WorldCorners();
  // Inverted infinities, so that the first corner sets all four limits.
  engine::Vector2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};
  for (const engine::Vector3& corner : fourCornersArray) {
    const engine::Vector3 at = target ? target->Owner().InverseTransformPoint(corner) : corner;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// With content 1000 long in a view of 400, 600 is hidden and a distance of 150 gives 0.25. Null
// content measures 0 and so gives 0.
float UIExt::NormalizeScrollDistance(const engine::ui::ScrollRect& scrollArea, int axis, float distance) {
  const engine::ui::RectTransform* view = scrollArea.View();
  if (!view) return 0;
  const engine::Rect content = scrollArea.content ? TransformBoundsTo(scrollArea.content.Get(), view) : engine::Rect{};
  const engine::Rect viewRect = view->LocalRect();
  const float contentExtent = axis == 0 ? content.width : content.height;
  const float viewExtent = axis == 0 ? viewRect.width : viewRect.height;
  const float hidden = contentExtent - viewExtent;
  if (hidden <= kNothingHidden) return 0;
  return distance / hidden;
}

// A target centred 150 below the view's centre, with 600 hidden, lowers the position by 0.25. The
// result is not clamped to 0..1.
float UIExt::GetScrollCenterToTransform(const engine::ui::ScrollRect& scrollArea, const engine::ui::RectTransform& target) {
  const engine::ui::RectTransform* view = scrollArea.View();
  const int axis = scrollArea.vertical ? 1 : 0;
  const float current = scrollArea.vertical ? scrollArea.VerticalNormalizedPosition() : scrollArea.HorizontalNormalizedPosition();
  if (!view) return current;
  const engine::Vector2 viewCenter = view->LocalRect().Center();
  const engine::Vector2 targetCenter = TransformBoundsTo(&target, view).Center();
  const float distance = viewCenter[axis] - targetCenter[axis];
  return current - NormalizeScrollDistance(scrollArea, axis, distance);
}

void UIExt::SetScrollNormal(engine::ui::ScrollRect& scrollArea, float n) {
  if (scrollArea.horizontal) {
    scrollArea.SetHorizontalNormalizedPosition(n);
  } else {
    scrollArea.SetVerticalNormalizedPosition(n);
  }
}

}  // namespace nelva
