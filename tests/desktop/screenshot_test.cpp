/*
 * Draws known rectangles through the shared headless window and checks the pixels of the saved
 * picture, then checks when headless frames are drawn at all. The fixture starts a game, attaches
 * it to the window and holds the id of one canvas drawer, which it removes at the end. A frame
 * without a window to show is drawn when RequestFrame or a screenshot asks for it, and the second
 * test counts the drawer's calls to prove it.
 */
#include "desktop/screenshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/render/headless_window.h"
#include "engine/render/register_render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;
using testing_support::NearColor;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes();
    // The texture is declared without an image; the first test gives it pixels itself.
    game.Write("assets/textures.json", R"([{"$type": "Texture", "$name": "Flag"}])");
    game.Start();
    HeadlessWindow().Attach(game.Engine());
    game.Load("start");
  }
  // The window outlives the test, while the drawers capture the test's own variables. One left
  // behind could be called after those are gone.
  void TearDown() override { HeadlessWindow().Renderer().RemoveDrawer(drawer); }

  testing_support::TestGame game;
  int drawer = 0;
};

TEST_F(ScreenshotTest, SavesTheCanvasAtLogicalSizeWithQuadsWhereTheyWereDrawn) {
  Texture* flag = game.Asset<Texture>("Flag");
  Image pixels(2, 1);
  // Pixels are packed as red, green, blue, alpha from the highest byte down.
  pixels.SetPixel(0, 0, 0xFFFF00FF);  // yellow left half, cyan right half
  pixels.SetPixel(1, 0, 0x00FFFFFF);
  flag->SetPixels(pixels);
  // Without smoothing the two texels meet at a hard edge, so the samples at x 50 and 150 are pure
  // yellow and pure cyan.
  flag->smooth = false;
  drawer = HeadlessWindow().Renderer().AddCanvasDrawer([flag](QuadBatch& batch) {
    batch.AddRect({0, 0}, {100, 100}, Color{1, 0, 0, 1});      // bottom-left
    batch.AddRect({440, 860}, {540, 960}, Color{0, 1, 0, 1});  // top-right
    batch.AddRect({200, 400}, {300, 500}, Color{0, 0, 1, 0.5f});
    batch.AddRect({0, 800}, {200, 900}, Color{1}, *flag);
  });

  const std::filesystem::path file = game.DataFolder() / "shot.png";
  // The result is an error text, and an empty one means success.
  ASSERT_EQ(desktop::SaveScreenshot(HeadlessWindow(), file.string()), "");
  DecodedImage saved = DecodeImageFile(file.string());
  ASSERT_TRUE(saved) << saved.error;
  const Image& shot = saved.image;
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  // Image rows run from the top: logical y is 959 - row.
  EXPECT_EQ(shot.Pixel(50, 959 - 50), 0xFF0000FFu);
  EXPECT_EQ(shot.Pixel(490, 959 - 910), 0x00FF00FFu);
  const Color sky = HeadlessWindow().Renderer().idleBackground;
  // One channel of a half transparent colour laid over the background. A background of 0.4 under 0
  // gives 0.2 * 255 = 51.
  const auto half = [](float channel, float over) {
    return static_cast<std::uint32_t>(std::lround((channel * 0.5f + over * 0.5f) * 255));
  };
  // Blue at half alpha, so red and green blend towards 0 and blue towards 1. Blending may round
  // differently, hence the tolerance of 2; the opaque quads are compared exactly.
  EXPECT_TRUE(NearColor(shot.Pixel(250, 959 - 450), half(sky.x, 0) << 24 | half(sky.y, 0) << 16 | half(sky.z, 1) << 8 | 0xFF, 2));
  EXPECT_EQ(shot.Pixel(50, 959 - 850), 0xFFFF00FFu);
  EXPECT_EQ(shot.Pixel(150, 959 - 850), 0x00FFFFFFu);
}

TEST_F(ScreenshotTest, HeadlessFramesAreDrawnOnlyWhenAskedFor) {
  int draws = 0;
  drawer = HeadlessWindow().Renderer().AddCanvasDrawer([&draws](QuadBatch&) { ++draws; });
  game.Frame(3);
  EXPECT_EQ(draws, 0);
  // One request pays for one drawn frame: of the two frames that follow, a single one calls the
  // drawer.
  HeadlessWindow().Renderer().RequestFrame();
  game.Frame(2);
  EXPECT_EQ(draws, 1);
  EXPECT_FALSE(HeadlessWindow().Renderer().FrameRequested());

  // What a frame costs at 540x960 in software, bare and with 2000 quads (printed, not checked: machines differ).
  for (int quads : {0, 2000}) {
    const int more = HeadlessWindow().Renderer().AddCanvasDrawer([quads](QuadBatch& batch) {
      for (int i = 0; i < quads; ++i) {
        // Fifty quads to a row, ten pixels apart; the integer division picks the row. The last
        // quad, 1999, starts at (490, 390), so all of them lie on the screen.
        const float x = static_cast<float>(i % 50) * 10, y = static_cast<float>(i / 50) * 10;
        batch.AddRect({x, y}, {x + 9, y + 9}, Color{0.2f, 0.4f, 0.6f, 0.8f});
      }
    });
    constexpr int kFrames = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      HeadlessWindow().Renderer().RequestFrame();
      game.Frame();
      HeadlessWindow().Renderer().Device().Finish();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    std::printf("a drawn headless frame with %d quads: %.2f ms\n", quads, ms);
    // Taken off before the next round, so that no round measures the drawer of another.
    HeadlessWindow().Renderer().RemoveDrawer(more);
  }
  const auto start = std::chrono::steady_clock::now();
  const Image shot = HeadlessWindow().Screenshot();
  std::printf("a screenshot, drawn and read back: %.2f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  EXPECT_EQ(shot.width, 540);
  constexpr int kFrames = 20;
  // One frame asked for above, two rounds of 20, and one for the screenshot: 42.
  EXPECT_EQ(draws, 1 + 2 * kFrames + 1);
}

}  // namespace
