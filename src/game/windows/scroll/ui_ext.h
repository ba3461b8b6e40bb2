#pragma once
// Geometry of scroll views that lists share: bounds of one widget in another's space, and the normalised
// position that centres a widget in its scroll view. Static only; nothing is kept between calls.
//
// The view of a scroll view is its viewport, or its own rectangle when it has none. A scroll view that scrolls
// vertically is measured on y, any other on x.

#include <array>

#include "engine/core/maths.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace nelva {

class UIExt {
 public:
  /// The bounds, in `target`'s local space, of the four world corners of `source`. A null source gives empty
  /// bounds at the origin; a null target takes world space.
  static engine::Rect TransformBoundsTo(const engine::ui::RectTransform* source, const engine::ui::RectTransform* target);
  /// `distance` (pixels on `axis`, 0: x, 1: y) as a change of normalised position: divided by how much longer
  /// the content is than the view. Content no longer than its view gives 0, so that centring on it keeps the
  /// current position instead of dividing by zero or flipping the direction.
  static float NormalizeScrollDistance(const engine::ui::ScrollRect& scrollArea, int axis, float distance);
  /// The normalised position that puts the centre of `target` at the centre of the view.
  static float GetScrollCenterToTransform(const engine::ui::ScrollRect& scrollArea, const engine::ui::RectTransform& target);
  /// Sets the horizontal position of a scroll view that scrolls horizontally, else the vertical one.
  static void SetScrollNormal(engine::ui::ScrollRect& scrollArea, float n);

 private:
  /// Scratch for the corners of one widget; filled and read within one call.
  static inline std::array<engine::Vector3, 4> fourCornersArray{};
};

}  // namespace nelva
