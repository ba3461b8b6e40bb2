#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/screenshot.h"
#include "desktop/simulated_tracking.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

/// The room through a rig, drawn headless. Set NELVA_SCREENSHOT_DIR to keep the pictures.
class CameraPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes();
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Origin", "children": [{"name": "Offset", "children": [
        {"name": "Camera", "components": [{"$type": "Camera", "fieldOfView": 62, "backgroundColor": "#FF00FF"}]}]}]}
    ]})");
    game.Start();
    HeadlessWindow().Attach(game.Engine());
    tracking.Attach(game.Engine());
    tracking.ShowCameraPicture(HeadlessWindow().Renderer());
    game.Load("start");
    tracking.SetRig(*game.FindObject("Origin"), *game.Find<Camera>("Origin/Offset/Camera"));
    tracking.Start();
    game.Frame();
  }

  Image Shot(const char* name) {
    const Image shot = HeadlessWindow().Screenshot();
    if (const char* folder = std::getenv("NELVA_SCREENSHOT_DIR"); folder && *folder) {
      std::filesystem::create_directories(folder);
      desktop::SaveScreenshot(HeadlessWindow(), (std::filesystem::path(folder) / name).string());
    }
    return shot;
  }

  testing_support::TestGame game;
  desktop::SimulatedTracking tracking{7};
};

/// Whether a pixel (0xRRGGBBAA) is warm and brownish, as the planks are.
bool Wooden(std::uint32_t pixel) {
  const int r = static_cast<int>(pixel >> 24), g = static_cast<int>(pixel >> 16 & 0xFF), b = static_cast<int>(pixel >> 8 & 0xFF);
  return r > g && g > b && r - b > 50;
}

TEST_F(CameraPictureTest, TheRoomFillsTheScreenWithTheFloorBelowAndStaysWithTheRoomAsTheRigMoves) {
  // From the start: the floor fills the bottom of the picture, and nothing shows the camera's own clear colour.
  const Image start = Shot("room_start.png");
  ASSERT_EQ(start.width, 540);
  int wood = 0, cleared = 0;
  for (int y = 0; y < start.height; y += 8) {
    for (int x = 0; x < start.width; x += 8) {
      const std::uint32_t pixel = start.Pixel(x, y);
      if (pixel == 0xFF00FFFFu) ++cleared;
      if (y > start.height * 3 / 4 && Wooden(pixel)) ++wood;
    }
  }
  EXPECT_EQ(cleared, 0);
  EXPECT_GT(wood, 300);  // of 68 x 30 samples in the bottom quarter, around the rug

  // Moving and scaling the origin moves the camera with it: the picture of the room does not change (the
  // flickering points hidden).
  tracking.PointClouds().front().object->SetActive(false);
  game.Frame();
  const Image still = HeadlessWindow().Screenshot();
  SceneObject* origin = game.FindObject("Origin");
  origin->localPosition = {3, 1, -2};
  origin->localRotation = maths::Euler({0, 40, 0});
  origin->localScale = Vector3(20);
  game.Frame();
  const Image moved = HeadlessWindow().Screenshot();
  int differing = 0;
  for (int y = 0; y < start.height; y += 4) {
    for (int x = 0; x < start.width; x += 4) differing += still.Pixel(x, y) != moved.Pixel(x, y);
  }
  EXPECT_LT(differing, 20);

  // From the back corner, looking at the sofa and the window: still no hole in the room.
  tracking.PlacePhone({1.8f, 1.1f, -2.4f}, -35, 12);
  game.Frame();
  const Image corner = Shot("room_corner.png");
  cleared = 0;
  for (int y = 0; y < corner.height; y += 8) {
    for (int x = 0; x < corner.width; x += 8) cleared += corner.Pixel(x, y) == 0xFF00FFFFu;
  }
  EXPECT_EQ(cleared, 0);
}

}  // namespace
