// The Savanna's board and camp, loaded as authored with the models the build made from their recipes, looked at
// through a camera placed in them. The pictures land in the build's screenshot folder for a person to look at.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

constexpr const char* kAnimals[] = {"Lion", "Elephant", "Giraffe", "Zebra", "Hippo", "Flamingo"};
constexpr int kCollectibles = 8;  // the physics layer of the hotspot animals

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// A test game holding the game's assets and the Savanna's scenes from the source content, and the built models
/// (the build puts them beside the screenshot folder, under content/).
struct SavannaGame {
  testing_support::TestGame game;

  SavannaGame() {
    nelva::RegisterGameTypes();
    const std::filesystem::path source = NELVA_CONTENT_DIR;
    for (const char* folder : {"assets", "templates", "resources", "art"}) game.CopyContent(source, folder);
    game.Write("scenes/savanna_board.json", ReadFile(source / "scenes" / "savanna_board.json"));
    game.Write("scenes/savanna_camp.json", ReadFile(source / "scenes" / "savanna_camp.json"));
    game.Start((std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content").string());
    // The animals are tagged: they show while the Savanna's tags are enabled, as the start-up leaves them.
    game.Asset<nelva::TagManagerAsset>("Tags")->Init();
    HeadlessWindow().Attach(game.Engine());
  }
};

/// Turns `eye` to look from `from` at `at`.
void Look(SceneObject* eye, Vector3 from, Vector3 at) {
  const Vector3 d = at - from;
  const float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
  const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
  eye->localPosition = from;
  eye->localRotation = maths::Euler({pitch, yaw, 0});
}

void WritePng(const Image& shot, const std::string& name) {
  const std::filesystem::path folder = NELVA_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = EncodePng(shot);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// The share of pixels that differ from `background` by more than a little.
double DrawnShare(const Image& shot, std::uint32_t background) {
  int drawn = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::uint32_t p = shot.Pixel(x, y);
      int difference = 0;
      for (int shift = 8; shift < 32; shift += 8) {
        difference += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
      }
      drawn += difference > 12;
    }
  }
  return static_cast<double>(drawn) / (shot.width * shot.height);
}

/// Every hotspot animal of `root`: named, on the collectibles layer, with a model, a collider and a blob shadow.
void ExpectHotspots(testing_support::TestGame& game, const std::string& root) {
  for (const char* name : kAnimals) {
    SCOPED_TRACE(name);
    SceneObject* animal = game.FindObject(root + "/Animals/" + name);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->layer, kCollectibles);
    EXPECT_NE(animal->GetComponent<ModelInstance>(), nullptr);
    EXPECT_NE(animal->GetComponent<Collider>(), nullptr);
    EXPECT_NE(animal->GetComponent<BlobShadow>(), nullptr);
    EXPECT_FALSE(animal->Children().empty()) << "the model was built under it";
  }
}

TEST(SavannaScenes, TheBoardLoadsAndDraws) {
  SavannaGame savanna;
  testing_support::TestGame& game = savanna.game;
  game.Load("savanna_board");
  ASSERT_NE(game.FindObject("SavannaBoard"), nullptr);
  ExpectHotspots(game, "SavannaBoard");

  SceneObject* eye = game.Engine().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearMode = ClearMode::Color;
  camera->backgroundColor = {0.85f, 0.81f, 0.75f, 1};  // a floor's colour, standing in for the camera picture
  camera->fieldOfView = 50;
  camera->nearClipPlane = 0.05f;
  const std::uint32_t background = 0xD9CFBFFF;

  struct Shot {
    const char* file;
    Vector3 from, at;
  };
  for (const Shot& shot : {Shot{"savanna_board.png", {0, 2.1f, 2.6f}, {0, 0.05f, 0.05f}},
                           Shot{"savanna_board_side.png", {2.6f, 1.0f, 0.8f}, {0, 0.15f, 0}},
                           Shot{"savanna_board_top.png", {0, 3.6f, 0.6f}, {0, 0, 0}}}) {
    Look(eye, shot.from, shot.at);
    const Image picture = HeadlessWindow().Screenshot();
    WritePng(picture, shot.file);
    const RenderStats& stats = HeadlessWindow().Renderer().LastFrameStats();
    std::cout << shot.file << ": " << stats.triangles << " triangles in " << stats.meshes << " meshes\n";
    EXPECT_GT(DrawnShare(picture, background), 0.2) << shot.file;
  }

  // Each animal can be found by a ray on the collectibles layer from the camera.
  Look(eye, {0, 2.1f, 2.6f}, {0, 0, 0});
  for (const char* name : kAnimals) {
    SceneObject* animal = game.FindObject(std::string("SavannaBoard/Animals/") + name);
    const Vector3 target = animal->Position() + Vector3{0, 0.08f, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Current().Raycast(eye->localPosition, glm::normalize(target - eye->localPosition), INFINITY,
                                           1u << kCollectibles, hit))
        << name;
    EXPECT_EQ(hit.object.Get(), animal) << name;
  }
  EXPECT_EQ(game.Errors(), 0);
}

TEST(SavannaScenes, TheCampLoadsAndDrawsWithinItsTriangleBudget) {
  SavannaGame savanna;
  testing_support::TestGame& game = savanna.game;
  game.Load("savanna_camp");
  ASSERT_NE(game.FindObject("SavannaCamp"), nullptr);
  ExpectHotspots(game, "SavannaCamp");
  for (const char* name : kAnimals) {
    const Vector3 at = game.FindObject(std::string("SavannaCamp/Animals/") + name)->Position();
    const float distance = std::sqrt(at.x * at.x + at.z * at.z);
    EXPECT_GE(distance, 3) << name;
    EXPECT_LE(distance, 10) << name;
  }

  SceneObject* eye = game.Engine().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearMode = ClearMode::Skybox;
  camera->backgroundColor = {1, 0, 1, 1};
  camera->fieldOfView = 60;
  const std::uint32_t background = 0xFF00FFFF;

  // A child's phone at 1.2 m in the middle of the camp, turned all the way round, and a look from above.
  int most = 0;
  for (int heading = 0; heading < 360; heading += 30) {
    const float a = static_cast<float>(heading) * 3.14159265f / 180;
    Look(eye, {0, 1.2f, 0}, {std::sin(a) * 10, 1.0f, std::cos(a) * 10});
    const Image picture = HeadlessWindow().Screenshot();
    if (heading % 60 == 0) WritePng(picture, fmt::format("savanna_camp_{:03d}.png", heading));
    const RenderStats& stats = HeadlessWindow().Renderer().LastFrameStats();
    std::cout << "camp, heading " << heading << ": " << stats.triangles << " triangles in " << stats.meshes << " meshes\n";
    most = std::max(most, stats.triangles);
    EXPECT_GT(DrawnShare(picture, background), 0.99) << "the sky and the ground fill the picture";
  }
  EXPECT_LE(most, 25000) << "triangles in view from the middle of the camp";

  for (const auto& [file, from, at] : {std::tuple{"savanna_camp_over.png", Vector3{0, 16, -17}, Vector3{0, 0, 1.5f}},
                                       std::tuple{"savanna_camp_waterhole.png", Vector3{-1, 1.3f, -1}, Vector3{5, 0.6f, 4.5f}}}) {
    Look(eye, from, at);
    const Image picture = HeadlessWindow().Screenshot();
    WritePng(picture, file);
    std::cout << file << ": " << HeadlessWindow().Renderer().LastFrameStats().triangles << " triangles\n";
  }
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
