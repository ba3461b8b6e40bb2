/*
 * Computes the letterboxed rectangle and maps window positions back through it; both work in
 * drawable pixels with y rising from the bottom.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox FitLetterbox(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight) {
  Letterbox box;
  // The default box has a scale of 1, so WindowToLogical does not divide by zero with it.
  if (logicalWidth <= 0 || logicalHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return box;
  // The smaller ratio is the one at which both sides fit: 100x200 in 400x400 gives min(4, 2) = 2,
  // so 200x400 at x 100, y 0.
  box.scale = std::min(static_cast<float>(drawableWidth) / static_cast<float>(logicalWidth),
                       static_cast<float>(drawableHeight) / static_cast<float>(logicalHeight));
  // The side that fits fills the window exactly, whatever the rounding of the other.
  box.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(logicalWidth) * box.scale)), 1, drawableWidth);
  box.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(logicalHeight) * box.scale)), 1, drawableHeight);
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}

engine::Vector2 WindowToLogical(const Letterbox& box, int drawableHeight, engine::Vector2 window, float pixelRatio) {
  const float pixelX = window.x * pixelRatio;
  // Turns y over before the offset is taken: in the 400x400 example, window (150, 100) is 300 from
  // the bottom and becomes logical (25, 150).
  const float pixelYFromBottom = static_cast<float>(drawableHeight) - window.y * pixelRatio;
  return {(pixelX - static_cast<float>(box.x)) / box.scale, (pixelYFromBottom - static_cast<float>(box.y)) / box.scale};
}

}  // namespace desktop
