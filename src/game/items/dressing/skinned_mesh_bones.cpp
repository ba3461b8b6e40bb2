/*
 * Replaces a renderer's root bone and bone array together from one set.
 */
#include "game/items/dressing/skinned_mesh_bones.h"

#include <utility>

namespace nelva {

void SetSkinnedMeshBones(engine::SkinnedMeshRenderer& mesh, SkinnedMeshBones bones) {
  mesh.rootBone = bones.rootBone;
  mesh.bones = std::move(bones.bones);
}

}  // namespace nelva
