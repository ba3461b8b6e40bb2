// nelva_navmesh: bakes the walking meshes of scenes, to be stored beside them.
//   nelva_navmesh CONTENT BUILT SCENE...
// Each scene of the content folder CONTENT (with the files made from recipes in BUILT) is loaded as the game loads
// it after start-up, and the meshes of its NavMeshSurface components are baked and written to
// BUILT/scenes/SCENE.navmesh.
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

/// Writes the bakes of `scene`; false, with the reason printed, when it cannot.
bool BakeScene(engine::Engine& engine, const std::string& scene, const std::filesystem::path& built) {
  const engine::Scene loaded = engine.scenes.Load(scene, engine::LoadSceneMode::Single);
  if (!loaded) {
    std::fprintf(stderr, "nelva_navmesh: the scene %s cannot be loaded\n", scene.c_str());
    return false;
  }
  std::vector<engine::StoredNavMesh> bakes;
  for (engine::NavMeshSurface* surface : engine.FindAll<engine::NavMeshSurface>()) {
    if (surface->Owner().GetScene() != loaded) continue;
    // The mesh that the load baked, as the game's load bakes it: the scenery as its objects have woken.
    engine::StoredNavMesh bake = surface->ToStore();
    if (!bake.bytes.empty()) bakes.push_back(std::move(bake));
  }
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
    if (auto* tags = engine.assets.Find<nelva::TagManagerAsset>("Tags")) tags->Init();
    for (int i = 3; i < argc; ++i) {
      if (!BakeScene(engine, argv[i], argv[2])) return 1;
    }
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "nelva_navmesh: %s\n", error.what());
    return 1;
  }
  return 0;
}
