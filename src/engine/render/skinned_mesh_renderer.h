#pragma once
// A mesh renderer whose vertices follow bones: scene objects, one for each bone of the mesh's skin, in the
// skin's order. Each vertex is moved by up to four of them: bone's world pose times the mesh's bind pose of
// that bone, weighted. The bones alone place the mesh; its own object's pose does not (a model's skinned node
// hangs at the top of the model, with no pose of its own). A bone that is null or destroyed holds its vertices
// where the renderer's object would put them unskinned. Blend shapes and material instances are as for
// MeshRenderer, and apply before the bones.
//
// A garment modelled on the same skeleton as a character follows the character once `RebindBones` points its
// bones at the character's bones of the same names.
//
//   {"$type": "SkinnedMeshRenderer", "mesh": "Shirt", "materials": ["Cloth"], "bones": ["Hips", "Hips/Spine"],
//    "rootBone": "Hips"}

#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class SceneObject;
template <class T>
class TypeBuilder;

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  std::vector<Ref<SceneObject>> bones;  ///< in the order of the mesh's skin; entries may be null
  Ref<SceneObject> rootBone;            ///< the top of the skeleton; may be null

  /// Points each bone, and the root bone, at the first object of the same name in `skeletonRoot`'s tree
  /// (itself included, depth first). A bone whose name is not found there keeps its object. Returns how many
  /// bones were found.
  int RebindBones(const SceneObject& skeletonRoot);
  /// The names of the bones, "" for a null one.
  std::vector<std::string> BoneNames() const;

  /// This frame's skin matrices, one a bone the mesh binds: each takes a vertex from the
  /// mesh to the world. Kept in the renderer, so that no frame allocates.
  std::span<const glm::mat4> SkinMatrices();
  /// Around every bone's share of the mesh, as the bones now lie; empty without a mesh.
  Bounds WorldBounds() const override;

 private:
  std::vector<glm::mat4> skin_;
};

}  // namespace engine
