// nelva_navmesh: bakes the walking meshes of scenes, to be stored beside them.
//   nelva_navmesh CONTENT BUILT SCENE...
// Each scene of the content folder CONTENT (with the files made from recipes in BUILT) is loaded as the game loads
// it after start-up, once in the day and once at night, and the meshes of its NavMeshSurface components are baked
// and written to BUILT/scenes/SCENE.navmesh.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/stored_nav_mesh.h"
#include "engine/scene/engine.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/register_game_types.h"

namespace {

/// The tags of the day's and the night's objects and colliders. A finished change to one phase makes its tags usable
/// and puts the other's in the default-disabled set, so the animals that stand in the way differ by day and night.
constexpr std::array<std::array<const char*, 2>, 2> kPhases{{{"TagDay", "TagDayCollider"}, {"TagNight", "TagNightCollider"}}};

/// The tags of each phase, those of the tag service's content; none when the content has no day and night.
std::vector<nelva::TagAssetList> PhaseTags(const engine::Engine& engine) {
  std::vector<nelva::TagAssetList> phases;
  for (const auto& names : kPhases) {
    nelva::TagAssetList tags;
    for (const char* name : names) {
      if (auto* tag = engine.assets.Find<nelva::TagAsset>(name)) tags.emplace_back(tag);
    }
    if (tags.size() != names.size()) return {};
    phases.push_back(std::move(tags));
  }
  return phases;
}

/// Appends the bakes of `scene` as it loads now; false, with the reason printed, when it cannot be loaded.
bool Bake(engine::Engine& engine, const std::string& scene, std::vector<engine::StoredNavMesh>& bakes) {
  const engine::Scene loaded = engine.scenes.Load(scene, engine::LoadSceneMode::Single);
  if (!loaded) {
    std::fprintf(stderr, "nelva_navmesh: the scene %s cannot be loaded\n", scene.c_str());
    return false;
  }
  for (engine::NavMeshSurface* surface : engine.FindAll<engine::NavMeshSurface>()) {
    if (surface->Owner().GetScene() != loaded) continue;
    // The mesh that the load baked, as the game's load bakes it: the scenery as its objects have woken.
    engine::StoredNavMesh bake = surface->ToStore();
    const bool known = std::any_of(bakes.begin(), bakes.end(), [&](const auto& other) { return other.key == bake.key; });
    if (!bake.bytes.empty() && !known) bakes.push_back(std::move(bake));
  }
  return true;
}

/// Writes the bakes of `scene`, by day and by night; false, with the reason printed, when it cannot.
bool BakeScene(engine::Engine& engine, nelva::TagManagerAsset* tags, const std::string& scene,
               const std::filesystem::path& built) {
  std::vector<engine::StoredNavMesh> bakes;
  const std::vector<nelva::TagAssetList> phases = tags ? PhaseTags(engine) : std::vector<nelva::TagAssetList>{};
  for (std::size_t shown = 0; shown < phases.size(); ++shown) {
    tags->Init();
    nelva::TagAssetList hidden;
    for (std::size_t other = 0; other < phases.size(); ++other) {
      if (other != shown) hidden.insert(hidden.end(), phases[other].begin(), phases[other].end());
    }
    tags->RemoveTagsFromDefaultDisabled(phases[shown]);
    tags->AddTagsToDefaultDisabled(hidden);
    if (!Bake(engine, scene, bakes)) return false;
  }
  if (phases.empty() && !Bake(engine, scene, bakes)) return false;
  const std::filesystem::path file = built / engine::StoredNavMeshFile(scene);
  std::filesystem::create_directories(file.parent_path());
  if (!engine::WriteStoredNavMeshes(file.string(), bakes)) {
    std::fprintf(stderr, "nelva_navmesh: %s cannot be written\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: nelva_navmesh CONTENT BUILT SCENE...\n");
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  nelva::RegisterGameTypes();
  try {
    engine::Engine engine(argv[1], argv[2]);
    // The tags as the game's start-up leaves them: the tagged animals show, and stand in the way.
    auto* tags = engine.assets.Find<nelva::TagManagerAsset>("Tags");
    if (tags) tags->Init();
    for (int i = 3; i < argc; ++i) {
      if (!BakeScene(engine, tags, argv[i], argv[2])) return 1;
    }
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "nelva_navmesh: %s\n", error.what());
    return 1;
  }
  return 0;
}
