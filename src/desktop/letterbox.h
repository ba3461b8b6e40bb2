#pragma once
// Where the phone's canvas sits in the window: scaled to fit, in proportion, centred, with bars on the two
// sides that are left over. Plain arithmetic, shared by drawing and by mapping the mouse.

#include "engine/core/maths.h"

namespace desktop {

struct Letterbox {
  int x = 0;  ///< the fitted rectangle in drawable pixels, from the bottom left of the window
  int y = 0;
  int width = 0;
  int height = 0;
  float scale = 1;  ///< drawable pixels per logical pixel
};

/// The largest rectangle of the logical canvas's proportions that fits the drawable, centred.
Letterbox FitLetterbox(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight);

/// A mouse position in window coordinates (from the top left, in the window system's units, which are
/// `pixelRatio` drawable pixels each on a high-density screen) to logical pixels from the bottom left.
/// Points on the bars fall outside 0..logical size; they are not clamped, so that a drag can leave the screen.
engine::Vector2 WindowToLogical(const Letterbox& box, int drawableHeight, engine::Vector2 window, float pixelRatio = 1);

}  // namespace desktop
