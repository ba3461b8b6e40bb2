/*
 * Turns the poses of bone objects into the matrices and the world box of a skinned mesh. The
 * bones, the mesh's bindPoses and its boneBounds are matched by index; RebindBones swaps the
 * objects but keeps that order, and SkinMatrices and WorldBounds read the poses afresh at each
 * call.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <map>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>().Field("bones", &SkinnedMeshRenderer::bones).Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

namespace {

void CollectByName(const SceneObject& object, std::map<std::string, const SceneObject*, std::less<>>& named) {
  named.emplace(object.Name(), &object);  // the first of a name stays
  for (const Ref<SceneObject>& child : object.Children()) {
    if (const SceneObject* live = child.Get()) CollectByName(*live, named);
  }
}

}  // namespace

// Looks up the names of the objects bound now, so a null or destroyed bone stays as it is. With
// bones Hips, Spine and Tail and a tree that has only the first two, it returns 2 and Tail keeps
// its object.
int SkinnedMeshRenderer::RebindBones(const SceneObject& skeletonRoot) {
  std::map<std::string, const SceneObject*, std::less<>> named;
  CollectByName(skeletonRoot, named);
  int found = 0;
  for (Ref<SceneObject>& bone : bones) {
    const SceneObject* old = bone.Get();
    if (!old) continue;
    auto match = named.find(old->Name());
    if (match == named.end()) continue;
    bone = const_cast<SceneObject*>(match->second);
    ++found;
  }
  // The root bone is rebound by the same rule but left out of the count.
  if (const SceneObject* old = rootBone.Get()) {
    if (auto match = named.find(old->Name()); match != named.end()) rootBone = const_cast<SceneObject*>(match->second);
  }
  return found;
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& bone : bones) names.push_back(bone ? bone->Name() : std::string());
  return names;
}

std::span<const glm::mat4> SkinnedMeshRenderer::SkinMatrices() {
  const Mesh* drawn = mesh.Get();
  const std::size_t count = drawn ? drawn->bindPoses.size() : 0;
  // The returned span points into skin_, so the next call overwrites what it shows.
  skin_.resize(count);
  const glm::mat4 unskinned = count ? LocalToWorld() : glm::mat4(1);
  for (std::size_t i = 0; i < count; ++i) {
    const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    skin_[i] = bone ? LocalToWorldOf(*bone) * drawn->bindPoses[i] : unskinned;
  }
  return skin_;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  const Mesh* drawn = mesh.Get();
  if (!drawn) return {};
  if (drawn->skin.empty() || drawn->bindPoses.empty()) return MeshRenderer::WorldBounds();
  // A vertex lies between the places its bones would each take it to, so the box around every bone's share,
  // each moved by its bone, holds the skinned mesh.
  const float reach = BlendReach();
  const glm::mat4 unskinned = LocalToWorld();
  Bounds world;
  const std::size_t count = drawn->boneBounds.size();
  for (std::size_t i = 0; i < count; ++i) {
    Bounds share = drawn->boneBounds[i];
    if (share.Empty()) continue;
    // Blend shapes move vertices before the bones do, so the share grows by their reach in mesh
    // space, ahead of the bone's matrix.
    share.min -= Vector3{reach};
    share.max += Vector3{reach};
    const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    const Bounds moved = share.Transformed(bone ? LocalToWorldOf(*bone) * drawn->bindPoses[i] : unskinned);
    world.Encapsulate(moved.min);
    world.Encapsulate(moved.max);
  }
  return world;
}

}  // namespace engine
