#include "desktop/letterbox.h"

#include <gtest/gtest.h>

namespace {

using desktop::FitLetterbox;
using desktop::WindowToLogical;

TEST(Letterbox, FitsInProportionCentred) {
  struct Case {
    int drawableWidth, drawableHeight;
    int x, y, width, height;
    float scale;
  };
  const Case cases[] = {
      {540, 960, 0, 0, 540, 960, 1},       // the window as made
      {1080, 1920, 0, 0, 1080, 1920, 2},   // twice as large: drawn at twice the pixels
      {1000, 960, 230, 0, 540, 960, 1},    // wider: bars left and right
      {540, 1200, 0, 120, 540, 960, 1},    // taller: bars above and below
      {270, 960, 0, 240, 270, 480, 0.5f},  // narrower: shrinks to the width
      {1920, 1080, 656, 0, 608, 1080, 1.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawableWidth << "x" << c.drawableHeight);
    const desktop::Letterbox box = FitLetterbox(540, 960, c.drawableWidth, c.drawableHeight);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(box.height, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
  }
  const desktop::Letterbox none = FitLetterbox(540, 960, 0, 0);
  EXPECT_EQ(none.width, 0);
}

TEST(Letterbox, MapsTheMouseToLogicalPixelsFromTheBottomLeft) {
  struct Case {
    int drawableWidth, drawableHeight;
    float pixelRatio;
    float windowX, windowY;
    float logicalX, logicalY;
  };
  const Case cases[] = {
      {540, 960, 1, 0, 0, 0, 960},                                               // top-left corner of the window
      {540, 960, 1, 540, 960, 540, 0},                                           // bottom-right
      {540, 960, 1, 100, 900, 100, 60},    {1080, 1920, 1, 540, 960, 270, 480},  // twice as large: the centre stays the centre
      {1000, 960, 1, 230, 960, 0, 0},                                            // the canvas's corner, past the left bar
      {1000, 960, 1, 100, 480, -130, 480},                                       // on the bar: outside, not clamped
      {540, 1200, 1, 270, 1080, 270, 0},    // on the lower edge of the canvas, above the bottom bar
      {1080, 1920, 2, 270, 480, 270, 480},  // high-density screen: window units are two pixels each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawableWidth << "x" << c.drawableHeight << " at " << c.windowX << "," << c.windowY);
    const desktop::Letterbox box = FitLetterbox(540, 960, c.drawableWidth, c.drawableHeight);
    const engine::Vector2 logical = WindowToLogical(box, c.drawableHeight, {c.windowX, c.windowY}, c.pixelRatio);
    EXPECT_NEAR(logical.x, c.logicalX, 1e-3);
    EXPECT_NEAR(logical.y, c.logicalY, 1e-3);
  }
}

}  // namespace
