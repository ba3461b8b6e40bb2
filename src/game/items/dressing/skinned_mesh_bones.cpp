#include "game/items/dressing/skinned_mesh_bones.h"

#include <map>
#include <utility>

#include "engine/scene/engine.h"

namespace nelva {
namespace {

struct IdOrder {
  bool operator()(engine::ObjectId a, engine::ObjectId b) const {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

/// The bindings of one run, by renderer.
struct SkinnedMeshBindings {
  std::map<engine::ObjectId, SkinnedMeshBones, IdOrder> byRenderer;
};

SkinnedMeshBindings& Bindings() { return engine::Engine::Current().State<SkinnedMeshBindings>(); }

}  // namespace

void SetSkinnedMeshBones(engine::MeshRenderer& mesh, SkinnedMeshBones bones) {
  auto& byRenderer = Bindings().byRenderer;
  std::erase_if(byRenderer, [](const auto& entry) { return !engine::ObjectTable::Current()->Find(entry.first); });
  byRenderer[mesh.Id()] = std::move(bones);
}

const SkinnedMeshBones* SkinnedMeshBonesOf(const engine::MeshRenderer& mesh) {
  const auto& byRenderer = Bindings().byRenderer;
  auto found = byRenderer.find(mesh.Id());
  return found == byRenderer.end() ? nullptr : &found->second;
}

}  // namespace nelva
