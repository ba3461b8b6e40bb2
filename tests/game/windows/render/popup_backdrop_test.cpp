// The shipped backdrop behind popups: the captured picture drawn through its material is blurred and shaded.

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/headless_window.h"
#include "engine/render/material.h"
#include "engine/render/register_render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

int Red(std::uint32_t rgba) { return static_cast<int>(rgba >> 24); }

TEST(PopupBackdrop, SoftensTheEdgesOfThePictureAndShadesIt) {
  RegisterRenderTypes();
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  std::filesystem::copy(NELVA_CONTENT_DIR, game.Folder() / "content",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  game.Start();
  Material* blur = game.Asset<Material>("PopupBackdropBlur");
  ASSERT_NE(blur, nullptr);

  // A picture black on the left half and white on the right, with no smoothing of its own.
  Image halves(32, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 32; ++x) halves.SetPixel(x, y, x < 16 ? 0x000000FFu : 0xFFFFFFFFu);
  }
  Texture* picture = game.Engine().assets.Create<Texture>("Capture");
  picture->smooth = false;
  picture->SetPixels(halves);

  RenderDevice& device = HeadlessWindow().Renderer().Device();
  std::shared_ptr<GpuTarget> target = device.CreateTarget(32, 8, false);
  device.BindTarget(target.get());
  QuadBatch& batch = HeadlessWindow().Renderer().Batch();
  batch.Begin(glm::ortho(0.0f, 32.0f, 0.0f, 8.0f));
  batch.AddRect({0, 0}, {32, 8}, Color{1}, &picture->Gpu(device), {0, 0}, {1, 1}, blur);
  batch.End();
  EXPECT_EQ(game.Errors(), 0) << "the shader builds";
  const Image drawn = device.ReadPixels(*target);

  // Far from the edge the shade all but covers the picture, so that a lower popup's buttons fade out of sight:
  // black lifted, white dimmed deeply, the two still apart.
  const int black = Red(drawn.Pixel(8, 4)), white = Red(drawn.Pixel(24, 4));
  EXPECT_GT(black, 3);
  EXPECT_LT(white, 110);
  EXPECT_GT(white, black + 15);
  // Beside the edge the halves run into each other, and the picture stays opaque.
  const int lastBlack = Red(drawn.Pixel(15, 4)), firstWhite = Red(drawn.Pixel(16, 4));
  EXPECT_GT(lastBlack, black + (white - black) / 3);
  EXPECT_LT(firstWhite, white - (white - black) / 3);
  EXPECT_EQ(drawn.Pixel(15, 4) & 0xFFu, 0xFFu);
}

TEST(PopupBackdrop, FrostsFineDetailEvenlyWithoutStripes) {
  RegisterRenderTypes();
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  std::filesystem::copy(NELVA_CONTENT_DIR, game.Folder() / "content",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  game.Start();
  Material* blur = game.Asset<Material>("PopupBackdropBlur");
  ASSERT_NE(blur, nullptr);

  // Columns one texel wide, black and white by turns, as small text leaves in a capture; smoothed as a capture is,
  // and drawn at twice its size, as on the screen.
  Image columns(32, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) columns.SetPixel(x, y, x % 2 ? 0xFFFFFFFFu : 0x000000FFu);
  }
  Texture* picture = game.Engine().assets.Create<Texture>("Capture");
  picture->smooth = true;
  picture->SetPixels(columns);

  RenderDevice& device = HeadlessWindow().Renderer().Device();
  std::shared_ptr<GpuTarget> target = device.CreateTarget(64, 32, false);
  device.BindTarget(target.get());
  QuadBatch& batch = HeadlessWindow().Renderer().Batch();
  batch.Begin(glm::ortho(0.0f, 64.0f, 0.0f, 32.0f));
  batch.AddRect({0, 0}, {64, 32}, Color{1}, &picture->Gpu(device), {0, 0}, {1, 1}, blur);
  batch.End();
  const Image drawn = device.ReadPixels(*target);

  // Away from the borders the columns melt into one even grey.
  int low = 255, high = 0;
  for (int x = 16; x < 48; ++x) {
    low = std::min(low, Red(drawn.Pixel(x, 16)));
    high = std::max(high, Red(drawn.Pixel(x, 16)));
  }
  EXPECT_LT(high - low, 16) << low << " to " << high;
}

}  // namespace
