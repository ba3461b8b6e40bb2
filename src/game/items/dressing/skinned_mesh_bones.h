#pragma once
// The skeleton that a preset's skinned mesh is drawn with: its root bone and its bones in the mesh's bone order
// (an entry may be null where a bone could not be mapped). Every hand-over of bones to a renderer goes through
// `SetSkinnedMeshBones`, so that the dressing depends on the renderer's bone interface in that one place.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace nelva {

struct SkinnedMeshBones {
  engine::Ref<engine::SceneObject> rootBone;
  std::vector<engine::Ref<engine::SceneObject>> bones;
};

/// Makes `mesh` follow `bones`: its root bone and its bone array are replaced.
void SetSkinnedMeshBones(engine::SkinnedMeshRenderer& mesh, SkinnedMeshBones bones);

}  // namespace nelva
