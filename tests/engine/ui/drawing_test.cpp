#include <gtest/gtest.h>

#include "engine/render/headless_window.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using testing_support::HeadlessWindow;
using testing_support::NearColor;

constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;

/// Draws the engine's frame headless and reads pixels by screen position (from the bottom left).
class DrawingTest : public testing_support::UiFixture {
 protected:
  void Show() {
    HeadlessWindow().Attach(game.Engine());
    game.Frame();
    shot = HeadlessWindow().Screenshot();
  }
  std::uint32_t At(int x, int y) const { return shot.Pixel(x, shot.height - 1 - y); }
  /// A texture made at run time, nearest-filtered so that texels stay sharp.
  Texture* Picture(const char* name, engine::Image pixels) {
    auto* texture = game.Engine().assets.Create<Texture>(name);
    texture->smooth = false;
    texture->SetPixels(std::move(pixels));
    return texture;
  }
  RectTransform* Placed(const char* name, SceneObject* parent, Vector2 min, Vector2 size) {
    return Widget(name, parent, size, min, {0, 0}, {0, 0}, {0, 0});
  }
  engine::Image shot;
};

TEST_F(DrawingTest, MasksClipWhatIsUnderThem) {
  Start();
  RectTransform* window = Placed("Window", nullptr, {100, 100}, {100, 100});
  Add<ui::Image>(window)->color = Color{0, 0, 1, 1};
  Add<Mask>(window)->showMaskGraphic = false;
  RectTransform* inside = Widget("Inside", &window->Owner(), {300, 300});
  Add<ui::Image>(inside)->color = Color{1, 0, 0, 1};
  // Turned inside the mask: cut as triangles, still within the window.
  RectTransform* turned = Widget("Turned", &window->Owner(), {40, 40}, {0, 60});
  turned->Owner().localRotation = maths::Euler({0, 0, 45});
  Add<ui::Image>(turned)->color = Color{0, 1, 0, 1};
  RectTransform* faded = Placed("Faded", nullptr, {300, 100}, {50, 50});
  Add<ui::Image>(faded)->color = Color{1, 1, 1, 1};
  Add<CanvasGroup>(faded)->alpha = 0.5f;
  Show();

  EXPECT_TRUE(NearColor(At(150, 150), kRed));
  EXPECT_TRUE(NearColor(At(101, 198), kRed));
  // Outside the window the child is cut away, and the mask's own picture is not drawn.
  const std::uint32_t background = At(10, 500);
  EXPECT_TRUE(NearColor(At(95, 150), background));
  EXPECT_TRUE(NearColor(At(150, 205), background));
  EXPECT_TRUE(NearColor(At(150, 215), background));  // the turned square pokes out above the window's top
  EXPECT_TRUE(NearColor(At(150, 198), kGreen));
  // Half-transparent white over the background.
  const std::uint32_t half = At(320, 125);
  EXPECT_NEAR(static_cast<int>(half >> 24), (255 + static_cast<int>(background >> 24)) / 2, 3);
}

TEST_F(DrawingTest, ASlicedImageKeepsItsCornersAndAFilledOneShowsItsShare) {
  Start();
  // 9 by 9 texels: red corners of 3, green edges, a blue middle.
  engine::Image pixels(9, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const int edges = (x < 3 || x >= 6) + (y < 3 || y >= 6);
      pixels.SetPixel(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
    }
  }
  auto* sprite = game.Engine().assets.Create<Sprite>("Frame");
  sprite->texture = Picture("FrameTexture", pixels);
  sprite->border = Vector4{3};
  for (int i = 0; i < 2; ++i) {
    RectTransform* rect =
        Placed("Sliced", nullptr, {40.0f + 300.0f * static_cast<float>(i), 40}, i == 0 ? Vector2{200, 100} : Vector2{60, 300});
    auto* image = Add<ui::Image>(rect);
    image->sprite = sprite;
    image->type = ImageType::Sliced;
  }
  RectTransform* bar = Placed("Bar", nullptr, {40, 600}, {200, 40});
  auto* fill = Add<ui::Image>(bar);
  fill->type = ImageType::Filled;
  fill->fillAmount = 0.25f;
  fill->color = Color{1, 0, 0, 1};
  RectTransform* dial = Placed("Dial", nullptr, {300, 600}, {100, 100});
  auto* radial = Add<ui::Image>(dial);
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->fillOrigin = 2;  // from the top, clockwise
  radial->fillAmount = 0.25f;
  radial->color = Color{0, 1, 0, 1};
  Show();

  struct Sample {
    int x, y;
    std::uint32_t color;
  };
  // The first: 200 by 100 at (40, 40); the second: 60 by 300 at (340, 40). Corners stay 3 pixels in both.
  const Sample samples[] = {
      {41, 41, kRed},   {42, 42, kRed},     {44, 41, kGreen},   {41, 44, kGreen},  {140, 90, kBlue},
      {238, 138, kRed}, {235, 138, kGreen}, {238, 135, kGreen}, {140, 41, kGreen}, {341, 41, kRed},
      {342, 337, kRed}, {341, 334, kGreen}, {370, 190, kBlue},
  };
  for (const Sample& sample : samples)
    EXPECT_TRUE(NearColor(At(sample.x, sample.y), sample.color)) << sample.x << "," << sample.y;
  const std::uint32_t background = At(10, 500);
  EXPECT_TRUE(NearColor(At(60, 620), kRed));
  EXPECT_TRUE(NearColor(At(100, 620), background));
  // A quarter from the top, clockwise: the upper right only.
  EXPECT_TRUE(NearColor(At(380, 680), kGreen));
  EXPECT_TRUE(NearColor(At(320, 680), background));
  EXPECT_TRUE(NearColor(At(380, 620), background));
}

TEST_F(DrawingTest, RawImagesShowTheirTextureAndGreyImagesTheirBrightness) {
  Start();
  engine::Image pixels(2, 1);
  pixels.SetPixel(0, 0, kRed);
  pixels.SetPixel(1, 0, kBlue);
  Texture* texture = Picture("Pair", pixels);
  auto* raw = Add<RawImage>(Placed("Raw", nullptr, {40, 40}, {100, 50}));
  raw->texture = texture;
  raw->uvRect = Vector4{0.5f, 0, 0.5f, 1};  // the right half: blue only
  auto* sprite = game.Engine().assets.Create<Sprite>("PairSprite");
  sprite->texture = texture;
  auto* grey = Add<ui::Image>(Placed("Grey", nullptr, {40, 200}, {100, 50}));
  grey->sprite = sprite;
  grey->desaturated = true;
  Show();
  EXPECT_TRUE(NearColor(At(50, 60), kBlue));
  EXPECT_TRUE(NearColor(At(130, 60), kBlue));
  EXPECT_TRUE(NearColor(At(60, 220), 0x4C4C4CFF));   // red's brightness
  EXPECT_TRUE(NearColor(At(120, 220), 0x1D1D1DFF));  // blue's
}

}  // namespace
