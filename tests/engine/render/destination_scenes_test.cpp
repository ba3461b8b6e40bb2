// The destinations' boards and camps, loaded as authored with the models the build made from their recipes, looked
// at through a camera placed in them. The pictures land in the build's screenshot folder for a person to look at.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "desktop/simulated_tracking.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/stored_nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/chests/chest.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

/// A destination: its environment item, the file names of its scenes, its hotspot animals (the scenes' objects and
/// the hotspots share their names) and a point of its camp worth a close look.
struct Destination {
  const char* name;
  const char* file;
  std::array<const char*, 6> animals;
  Vector3 feature;
};
const Destination kDestinations[] = {
    {"Savanna", "savanna", {"Lion", "Elephant", "Giraffe", "Zebra", "Hippo", "Flamingo"}, {5, 0.6f, 4.5f}},
    {"CostaRica", "costa_rica", {"Sloth", "Toucan", "TreeFrog", "Macaw", "Morpho", "Jaguar"}, {5.2f, 1, 6.2f}},
    {"Arctic", "arctic", {"PolarBear", "Walrus", "SnowyOwl", "Beluga", "ArcticHare", "ArcticFox"}, {5, 0.5f, 5.6f}},
};
constexpr int kCollectibles = 8;  // the physics layer of the hotspot animals

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// A test game holding the game's assets and the destinations' scenes from the source content, and the built models
/// (the build puts them beside the screenshot folder, under content/).
/// `extraScene`, when given, is written as the scene "extra".
struct DestinationGame {
  testing_support::TestGame game;

  explicit DestinationGame(const std::string& extraScene = {}) {
    nelva::RegisterGameTypes();
    const std::filesystem::path source = NELVA_CONTENT_DIR;
    for (const char* folder : {"assets", "templates", "resources", "art"}) game.CopyContent(source, folder);
    for (const Destination& destination : kDestinations) {
      for (const char* scene : {"_board.json", "_camp.json"}) {
        const std::string file = destination.file + std::string(scene);
        game.Write("scenes/" + file, ReadFile(source / "scenes" / file));
      }
    }
    if (!extraScene.empty()) game.Write("scenes/extra.json", extraScene);
    game.Start((std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content").string());
    // The animals are tagged: they show while their destination's tags are enabled, as the start-up leaves them.
    game.Asset<nelva::TagManagerAsset>("Tags")->Init();
    HeadlessWindow().Attach(game.Engine());
  }

  /// A camera on a new object "Eye" that clears as `clearMode` says, to `background`, and sees `fieldOfView` degrees.
  SceneObject* AddEye(ClearMode clearMode, Color background, float fieldOfView) {
    SceneObject* eye = game.Engine().CreateObject("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->clearMode = clearMode;
    camera->backgroundColor = background;
    camera->fieldOfView = fieldOfView;
    camera->nearClipPlane = 0.05f;
    return eye;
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

/// The share of pixels of `shot` inside (or, with `outside`, outside) the rectangle from `low` to `high` (pixels
/// from the top left) that differ from `reference` at all.
double DifferingShare(const Image& shot, const Image& reference, glm::ivec2 low, glm::ivec2 high, bool outside = false) {
  int differing = 0, counted = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool in = x >= low.x && x <= high.x && y >= low.y && y <= high.y;
      if (in == outside) continue;
      ++counted;
      differing += shot.Pixel(x, y) != reference.Pixel(x, y);
    }
  }
  return counted ? static_cast<double>(differing) / counted : 0;
}

/// Loads the destination's scene whose file name ends in `suffix` and answers the name of its root, the destination's
/// name followed by `kind`.
std::string LoadScene(testing_support::TestGame& game, const Destination& destination, const char* suffix, const char* kind) {
  game.Load(destination.file + std::string(suffix));
  return destination.name + std::string(kind);
}

/// Every hotspot animal of `root`: named, on the collectibles layer, with a model, a collider and a blob shadow; two of
/// them come out at night. Its chests give the destination's three items, each once.
void ExpectHotspotsAndChests(testing_support::TestGame& game, const Destination& destination, const std::string& root) {
  int nocturnal = 0;
  for (const char* name : destination.animals) {
    SCOPED_TRACE(name);
    SceneObject* animal = game.FindObject(root + "/Animals/" + name);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->layer, kCollectibles);
    EXPECT_NE(animal->GetComponent<ModelInstance>(), nullptr);
    EXPECT_NE(animal->GetComponent<Collider>(), nullptr);
    EXPECT_NE(animal->GetComponent<BlobShadow>(), nullptr);
    EXPECT_FALSE(animal->Children().empty()) << "the model was built under it";
    const auto* hotspot = game.Asset<nelva::HotSpotGameItem>(name);
    ASSERT_NE(hotspot, nullptr);
    EXPECT_EQ(hotspot->EnvironmentGameItem().Get(), game.Asset<nelva::EnvironmentGameItem>(destination.name));
    nocturnal += hotspot->Tags().back().Get() == game.Asset<nelva::TagAsset>("TagNight");
  }
  EXPECT_EQ(nocturnal, 2) << root;

  SceneObject* chests = game.FindObject(root + "/Chests");
  ASSERT_NE(chests, nullptr);
  std::vector<const nelva::GameItem*> items;
  for (nelva::Chest* chest : chests->GetComponentsInChildren<nelva::Chest>()) {
    const auto* item = dynamic_cast<const nelva::ItemGameItem*>(chest->_gameItem.Get());
    ASSERT_NE(item, nullptr) << root;
    EXPECT_EQ(item->Environment().Get(), game.Asset<nelva::EnvironmentGameItem>(destination.name)) << item->Name();
    EXPECT_EQ(std::find(items.begin(), items.end(), item), items.end()) << item->Name() << " twice";
    items.push_back(item);
  }
  EXPECT_EQ(items.size(), 3u) << root;
}

TEST(DestinationScenes, EachBoardLoadsAndDraws) {
  DestinationGame destinations;
  testing_support::TestGame& game = destinations.game;
  // A floor's colour stands in for the camera picture.
  SceneObject* eye = destinations.AddEye(ClearMode::Color, {0.85f, 0.81f, 0.75f, 1}, 50);
  const std::uint32_t background = 0xD9CFBFFF;

  for (const Destination& destination : kDestinations) {
    SCOPED_TRACE(destination.name);
    const std::string root = LoadScene(game, destination, "_board", "Board");
    ASSERT_NE(game.FindObject(root), nullptr);
    ExpectHotspotsAndChests(game, destination, root);

    struct Shot {
      const char* suffix;
      Vector3 from, at;
    };
    for (const Shot& shot : {Shot{"", {0, 2.1f, 2.6f}, {0, 0.05f, 0.05f}}, Shot{"_side", {2.6f, 1.0f, 0.8f}, {0, 0.15f, 0}},
                             Shot{"_top", {0, 3.6f, 0.6f}, {0, 0, 0}}}) {
      const std::string file = fmt::format("{}_board{}.png", destination.file, shot.suffix);
      Look(eye, shot.from, shot.at);
      const Image picture = HeadlessWindow().Screenshot();
      WritePng(picture, file);
      const RenderStats& stats = HeadlessWindow().Renderer().LastFrameStats();
      std::cout << file << ": " << stats.triangles << " triangles in " << stats.meshes << " meshes\n";
      EXPECT_GT(DrawnShare(picture, background), 0.2) << file;
    }

    // Each animal can be found by a ray on the collectibles layer from the camera.
    Look(eye, {0, 2.1f, 2.6f}, {0, 0, 0});
    for (const char* name : destination.animals) {
      SceneObject* animal = game.FindObject(root + "/Animals/" + name);
      const Vector3 target = animal->Position() + Vector3{0, 0.08f, 0};
      RaycastHit hit;
      ASSERT_TRUE(Physics::Current().Raycast(eye->localPosition, glm::normalize(target - eye->localPosition), INFINITY,
                                             1u << kCollectibles, hit))
          << name;
      EXPECT_EQ(hit.object.Get(), animal) << name;
    }
  }
  EXPECT_EQ(game.Errors(), 0);
}

/// The box around every mesh drawn under `object`.
Bounds DrawnBounds(const SceneObject& object) {
  Bounds bounds;
  for (const MeshRenderer* part : object.GetComponentsInChildren<MeshRenderer>()) {
    const Bounds own = part->WorldBounds();
    if (own.Empty()) continue;
    bounds.Encapsulate(own.min);
    bounds.Encapsulate(own.max);
  }
  return bounds;
}

// A board is a toy: its animals may be a little larger than life beside the child who visits it (1.1 m tall, at the
// characters' board scale of 0.2), but the small ones stay smaller than she is, a shelter is hers to stand beside,
// nothing stands on or past the rim of the 2 m disc, and animals out at the same time stand apart.
TEST(DestinationScenes, EachBoardKeepsItsThingsToSizeWithinItsRimAndApart) {
  DestinationGame destinations;
  testing_support::TestGame& game = destinations.game;
  constexpr float kChild = 1.1f * 0.2f;
  // The rim's inner edge is 0.95 m from the middle; a box is wider than what it holds, so its corners may reach it.
  constexpr float kMiddleWithin = 0.75f, kBoxWithin = 0.95f;
  const std::vector<std::string> smallerThanTheChild = {"Morpho", "TreeFrog", "ArcticHare", "SnowyOwl", "ArcticFox"};

  for (const Destination& destination : kDestinations) {
    SCOPED_TRACE(destination.name);
    const std::string root = LoadScene(game, destination, "_board", "Board");
    std::vector<SceneObject*> things;
    for (const char* group : {"/Animals", "/Chests"}) {
      for (const Ref<SceneObject>& thing : game.FindObject(root + group)->Children()) things.push_back(thing.Get());
    }
    for (const char* shelter : {"/Hut", "/Igloo"}) {
      if (SceneObject* found = game.FindObject(root + shelter)) {
        things.push_back(found);
        const float height = DrawnBounds(*found).max.y;
        EXPECT_GT(height, kChild) << shelter;
        EXPECT_LT(height, 2 * kChild) << shelter;
      }
    }
    for (SceneObject* thing : things) {
      const Bounds box = DrawnBounds(*thing);
      ASSERT_FALSE(box.Empty()) << thing->Name();
      EXPECT_LT(std::hypot(box.Center().x, box.Center().z), kMiddleWithin) << thing->Name();
      for (const float x : {box.min.x, box.max.x}) {
        for (const float z : {box.min.z, box.max.z}) {
          EXPECT_LT(std::hypot(x, z), kBoxWithin) << thing->Name();
        }
      }
      const bool small =
          std::find(smallerThanTheChild.begin(), smallerThanTheChild.end(), thing->Name()) != smallerThanTheChild.end();
      if (small) {
        EXPECT_LT(box.max.y, kChild) << thing->Name();
      }
      if (thing->Parent()->Name() == "Chests") {
        EXPECT_LT(box.max.y, 0.75f * kChild) << thing->Name();
      }
    }
    // Animals out at the same time stand apart, so that each one's marker floats over it alone.
    const auto* night = game.Asset<nelva::TagAsset>("TagNight");
    for (const char* one : destination.animals) {
      for (const char* other : destination.animals) {
        if (std::string_view(one) >= other) continue;
        const bool bothAtOnce = (game.Asset<nelva::HotSpotGameItem>(one)->Tags().back().Get() == night) ==
                                (game.Asset<nelva::HotSpotGameItem>(other)->Tags().back().Get() == night);
        const Vector3 apart = DrawnBounds(*game.FindObject(root + "/Animals/" + one)).Center() -
                              DrawnBounds(*game.FindObject(root + "/Animals/" + other)).Center();
        if (bothAtOnce) {
          EXPECT_GT(std::hypot(apart.x, apart.z), 0.3f) << one << " and " << other;
        }
      }
    }
  }
  EXPECT_EQ(game.Errors(), 0);
}

/// The mean colour of the pixels of `shot` where `mask` differs from `background`.
Vector3 MeanColourWhere(const Image& shot, const Image& mask, std::uint32_t background) {
  Vector3 sum{0};
  int counted = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (mask.Pixel(x, y) == background) continue;
      const std::uint32_t p = shot.Pixel(x, y);
      sum += Vector3{static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF)};
      ++counted;
    }
  }
  return counted ? sum / static_cast<float>(counted) : sum;
}

// A board stands in a lit room, so its night cannot come from a dark sky: its moonlight alone must make a close look
// at it read as night, clearly darker and bluer than its day, while it stays far from black.
TEST(DestinationScenes, EachBoardByNightIsMoonlitDarkerAndBluerThanByDay) {
  DestinationGame destinations;
  testing_support::TestGame& game = destinations.game;
  SceneObject* eye = destinations.AddEye(ClearMode::Color, {0.85f, 0.81f, 0.75f, 1}, 50);
  const std::uint32_t background = 0xD9CFBFFF;
  ShaderGlobals& globals = ShaderGlobals::Current();

  for (const Destination& destination : kDestinations) {
    SCOPED_TRACE(destination.name);
    LoadScene(game, destination, "_board", "Board");
    Look(eye, {0, 1.2f, 1.1f}, {0, 0, 0.1f});
    globals.SetFloat("_switchNight", 0);
    const Image day = HeadlessWindow().Screenshot();
    globals.SetFloat("_switchNight", 1);
    const Image night = HeadlessWindow().Screenshot();
    globals.SetFloat("_switchNight", 0);
    WritePng(night, fmt::format("{}_board_night.png", destination.file));

    const Vector3 byDay = MeanColourWhere(day, day, background), byNight = MeanColourWhere(night, day, background);
    const float dayLight = byDay.x + byDay.y + byDay.z, nightLight = byNight.x + byNight.y + byNight.z;
    std::cout << destination.file << " board: night " << nightLight / dayLight << " of the day's light\n";
    EXPECT_LT(nightLight, 0.66f * dayLight) << "darker";
    EXPECT_GT(nightLight, 0.3f * dayLight) << "but never a dark disc";
    EXPECT_GT(byNight.z / nightLight, byDay.z / dayLight + 0.04f) << "and bluer";
  }
  EXPECT_EQ(game.Errors(), 0);
}

TEST(DestinationScenes, EachCampLoadsAndDrawsWithinItsTriangleBudget) {
  DestinationGame destinations;
  testing_support::TestGame& game = destinations.game;
  SceneObject* eye = destinations.AddEye(ClearMode::Skybox, {1, 0, 1, 1}, 60);
  const std::uint32_t background = 0xFF00FFFF;

  for (const Destination& destination : kDestinations) {
    SCOPED_TRACE(destination.name);
    const std::string root = LoadScene(game, destination, "_camp", "Camp");
    ASSERT_NE(game.FindObject(root), nullptr);
    // Seen from inside, as after walking through the door: all of the camp is drawn, not only what the door shows.
    game.Asset<nelva::BoolGameEvent>("PortalCrossed")->Raise(true);
    ExpectHotspotsAndChests(game, destination, root);
    for (const char* name : destination.animals) {
      const Vector3 at = game.FindObject(root + "/Animals/" + name)->Position();
      const float distance = std::sqrt(at.x * at.x + at.z * at.z);
      EXPECT_GE(distance, 3) << name;
      EXPECT_LE(distance, 10) << name;
    }

    // A child's phone at 1.2 m in the middle of the camp, turned all the way round, and a look from above.
    int most = 0;
    for (int heading = 0; heading < 360; heading += 30) {
      const float a = static_cast<float>(heading) * 3.14159265f / 180;
      Look(eye, {0, 1.2f, 0}, {std::sin(a) * 10, 1.0f, std::cos(a) * 10});
      const Image picture = HeadlessWindow().Screenshot();
      if (heading % 60 == 0) WritePng(picture, fmt::format("{}_camp_{:03d}.png", destination.file, heading));
      const RenderStats& stats = HeadlessWindow().Renderer().LastFrameStats();
      std::cout << destination.file << " camp, heading " << heading << ": " << stats.triangles << " triangles in " << stats.meshes
                << " meshes\n";
      most = std::max(most, stats.triangles);
      EXPECT_GT(DrawnShare(picture, background), 0.99) << "the sky and the ground fill the picture";
    }
    EXPECT_LE(most, 25000) << "triangles in view from the middle of the camp";

    for (const auto& [suffix, from, at] : {std::tuple{"over", Vector3{0, 16, -17}, Vector3{0, 0, 1.5f}},
                                           std::tuple{"feature", Vector3{-1, 1.3f, -1}, destination.feature}}) {
      const std::string file = fmt::format("{}_camp_{}.png", destination.file, suffix);
      Look(eye, from, at);
      const Image picture = HeadlessWindow().Screenshot();
      WritePng(picture, file);
      std::cout << file << ": " << HeadlessWindow().Renderer().LastFrameStats().triangles << " triangles\n";
    }
  }
  EXPECT_EQ(game.Errors(), 0);
}

// By day and by night other animals show and stand in the way. Each board's and camp's walking mesh comes from a
// bake stored by the content build in either phase, unless an animal's warp has read it already.
TEST(DestinationScenes, EachSceneWalksOnItsStoredBakeByDayAndByNight) {
  DestinationGame destinations;
  testing_support::TestGame& game = destinations.game;
  auto* tags = game.Asset<nelva::TagManagerAsset>("Tags");
  const auto phase = [&](const char* name) {
    return nelva::TagAssetList{Ref<nelva::TagAsset>(game.Asset<nelva::TagAsset>(name)),
                               Ref<nelva::TagAsset>(game.Asset<nelva::TagAsset>(name + std::string("Collider")))};
  };
  const std::filesystem::path built = std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content";
  for (const auto& [shown, hidden] : {std::pair{"TagDay", "TagNight"}, std::pair{"TagNight", "TagDay"}}) {
    // As a finished change to the phase leaves the tags.
    tags->Init();
    tags->RemoveTagsFromDefaultDisabled(phase(shown));
    tags->AddTagsToDefaultDisabled(phase(hidden));
    for (const Destination& destination : kDestinations) {
      for (const char* kind : {"_board", "_camp"}) {
        SCOPED_TRACE(destination.file + std::string(kind) + " with " + shown);
        EXPECT_TRUE(std::filesystem::exists(built / StoredNavMeshFile(destination.file + std::string(kind))));
        game.Load(destination.file + std::string(kind));
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 2, kAllAreas, hit));
        EXPECT_FALSE(game.Logged("bakes now", LogLevel::Info)) << "the stored bake is out of date";
      }
    }
  }
  EXPECT_EQ(game.Errors(), 0);
}

// The camp behind its door as the game sets it up: the AR rig's camera with the game's sky changer, the simulated
// room as the camera picture behind the scene, and the camp scene with its door. From outside, the camp shows only
// within the door's opening, with the room all around it, and nowhere when the phone turns away; once the phone has
// walked through the door, the camp and its sky are all around and the room is seen nowhere.
TEST(DestinationScenes, TheSavannaCampShowsOnlyThroughItsDoorFromOutsideAndAllAroundInside) {
  DestinationGame savanna(R"({"objects": [{"name": "ARRig", "children": [{"name": "Offset", "children": [
    {"name": "Camera", "components": [
      {"$type": "Engine.Camera", "isMain": true, "clearMode": "DepthOnly", "nearClipPlane": 0.05, "farClipPlane": 200},
      {"$type": "Engine.Physics.SphereCollider", "radius": 0.08},
      {"$type": "Engine.Skybox", "$enabled": false},
      {"$type": "ChangeCameraSkyboxOnBackgroundChanged", "OnEnvironmentChosen": {"_Event": "EnvironmentChosen"},
       "OnPortalCrossed": {"_Event": "PortalCrossed"}, "OnBackgroundUnloaded": {"_Event": "BackgroundUnloaded"},
       "OnShowSkybox": {"_Event": "PortalCrossed"}, "cameraSkybox": "ARRig/Offset/Camera"}]}]}]}]})");
  testing_support::TestGame& game = savanna.game;
  desktop::SimulatedTracking tracking{7};
  tracking.Attach(game.Engine());
  tracking.ShowCameraPicture(HeadlessWindow().Renderer());
  game.Load("extra");
  Camera* camera = game.Find<Camera>("ARRig/Offset/Camera");
  tracking.SetRig(*game.FindObject("ARRig"), *camera);
  tracking.Start();
  game.Frame();
  tracking.PointClouds().front().object->SetActive(false);  // its dots twinkle from frame to frame
  game.Asset<nelva::EnvironmentGameItemGameEvent>("EnvironmentChosen")
      ->Raise(Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("Savanna")));

  // The room alone from where the phone will stand inside, looking four ways.
  const Vector3 inside{0, 1.2f, 2.4f};
  const auto lookFromInside = [&](int heading) {
    tracking.PlacePhone(inside, static_cast<float>(heading), 5);
    game.Frame();
  };
  std::vector<Image> roomInside;
  for (int heading = 0; heading < 360; heading += 90) {
    lookFromInside(heading);
    roomInside.push_back(HeadlessWindow().Screenshot());
  }

  // The camp appears 1.5 m into the room, as placing it there with the pointer does: the rig moves, not the camp.
  game.Load("savanna_camp", LoadSceneMode::Additive);
  SceneObject* camp = game.FindObject("SavannaCamp");
  ASSERT_NE(camp, nullptr);
  tracking.MakeContentAppearAt(*camp, {0, 0, 1.5f}, Quaternion{1, 0, 0, 0});
  // The picture, and the same with nothing of the camp drawn (its sun still lights the door).
  const auto withAndWithoutCamp = [&](const char* file) {
    std::pair<Image, Image> shots{HeadlessWindow().Screenshot(), {}};
    WritePng(shots.first, file);
    std::vector<Component*> drawn;
    for (Component* part : camp->GetComponentsInChildren<MeshRenderer>()) drawn.push_back(part);
    for (Component* part : camp->GetComponentsInChildren<BlobShadow>()) drawn.push_back(part);
    for (Component* part : drawn) part->SetEnabled(false);
    shots.second = HeadlessWindow().Screenshot();
    for (Component* part : drawn) part->SetEnabled(true);
    return shots;
  };

  // Outside, 4 m behind the door and facing it: what differs from the room alone lies within the opening, and most
  // of the opening shows the camp (the rest the room beyond, since no sky is drawn outside).
  tracking.PlacePhone({0, 1.2f, -2.5f}, 0, 5);
  game.Frame(3);
  EXPECT_EQ(camera->clearMode, ClearMode::DepthOnly);
  const Bounds opening = game.Find<MeshRenderer>("SavannaCampDoor/Opening")->WorldBounds();
  glm::ivec2 low{camera->PixelWidth(), camera->PixelHeight()}, high{0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 at{corner & 1 ? opening.max.x : opening.min.x, corner & 2 ? opening.max.y : opening.min.y,
                     corner & 4 ? opening.max.z : opening.min.z};
    const Vector3 screen = camera->WorldToScreenPoint(at);
    const glm::ivec2 pixel{static_cast<int>(screen.x), camera->PixelHeight() - static_cast<int>(screen.y)};
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  ASSERT_GT(high.x - low.x, 150) << "the opening is well in view";
  ASSERT_LT(high.x - low.x, 350) << "and the room around it";
  const auto [facing, roomFacing] = withAndWithoutCamp("savanna_camp_door.png");
  EXPECT_EQ(DifferingShare(facing, roomFacing, low - 2, high + 2, /*outside=*/true), 0) << "the room around the door";
  EXPECT_GT(DifferingShare(facing, roomFacing, low + 4, high - 4), 0.6) << "the camp through the door";

  // Turned away from the door, the camp all round the phone is hidden: the room alone.
  tracking.PlacePhone({0, 1.2f, -2.5f}, 180, 5);
  game.Frame();
  const auto [away, roomAway] = withAndWithoutCamp("savanna_camp_door_behind.png");
  EXPECT_EQ(DifferingShare(away, roomAway, {0, 0}, {-1, -1}, /*outside=*/true), 0);

  // Walked in through the door: inside once the phone's collider in the door's trigger is on its front side.
  for (const float z : {1.2f, 1.8f, 2.4f}) {
    tracking.PlacePhone({0, 1.2f, z}, 0, 5);
    game.Frame(3);
  }
  EXPECT_EQ(camera->clearMode, ClearMode::Skybox);
  for (int heading = 0, i = 0; heading < 360; heading += 90, ++i) {
    lookFromInside(heading);
    const Image picture = HeadlessWindow().Screenshot();
    if (heading == 180) WritePng(picture, "savanna_camp_inside_door.png");
    EXPECT_GT(DifferingShare(picture, roomInside[static_cast<std::size_t>(i)], {0, 0}, {-1, -1}, /*outside=*/true), 0.99)
        << "heading " << heading << ": the camp and its sky, no room";
  }
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
