#pragma once
// A model: a glTF 2.0 file of the content folder (.gltf with its .bin and pictures, or .glb), read on first use.
// It holds the file's meshes (positions, normals, texture coordinates, vertex colours, triangles, skin weights
// and blend shapes), its materials (base colour and texture, alpha mode, double-sidedness, as "Lit" materials),
// its skins, its animations and its node tree with names and poses. Instantiating builds one scene object per
// node, named after it, with a MeshRenderer where the node has a mesh, or a SkinnedMeshRenderer bound to the
// objects of the skin's joints where it has a skin as well.
//
// glTF is right-handed with +z toward the viewer of a model's front; the engine mirrors x on reading, so that
// a model faces +z here too and its left stays its left as seen from the front.
//
// Animations are kept as clip curves on node paths from the model's top (see ReadAnimation): an AnimationClip
// that names the model and the animation plays them on an instance. A file that needs an unknown extension, lacks a buffer, has
// an accessor that reads out of bounds, a node tree with a cycle, or positions that are not finite numbers is refused: `Load`
// returns false and the error, naming the file and the fault, is logged once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Engine;
class SceneObject;
template <class T>
class TypeBuilder;

class Model : public Asset {
 public:
  static void Describe(TypeBuilder<Model>& type);

  std::string file;  ///< relative to the content folder (or absolute)
  /// Float properties given to every material the file makes, before its own: how a model's materials take part
  /// in a draw state that the file cannot say, such as a portal's stencil ("_StencilComp", "_StencilRef").
  std::vector<MaterialFloat> materialFloats;

  struct Node {
    std::string name;  ///< "Node N" for a node the file left unnamed
    int parent = -1;
    std::vector<int> children;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    int mesh = -1;  ///< into Meshes()
    int skin = -1;  ///< into Skins(), for a node with a mesh
  };

  struct Skin {
    std::string name;
    std::vector<int> joints;  ///< nodes, in the order that the skin's vertices count bones
    int skeleton = -1;        ///< the node at the top of its skeleton, or -1
  };

  struct Animation {
    std::string name;  ///< "Animation N" for one the file left unnamed
    float length = 0;  ///< seconds: the last key
    std::vector<ClipCurve> curves;
  };

  /// Reads the file the first time; later calls answer from memory. Needs a running engine, which owns what
  /// is made (meshes, materials, textures).
  bool Load();
  /// Loads it, and with a renderer running sends its meshes and pictures to the GPU and builds their shaders.
  void Prepare() override;
  /// "file: what is wrong", empty while loaded or not yet tried.
  const std::string& Error() const { return error_; }

  // What was read; empty when it could not be.
  const std::vector<Node>& Nodes() const { return nodes_; }
  /// The nodes of its scene's top level.
  const std::vector<int>& Roots() const { return roots_; }
  const std::vector<Ref<Mesh>>& Meshes() const { return meshes_; }
  /// For each mesh, the material of each of its sub-meshes (null ones are drawn with the built-in white "Lit").
  const std::vector<std::vector<Ref<Material>>>& MeshMaterials() const { return meshMaterials_; }
  const std::vector<Ref<Material>>& Materials() const { return materials_; }
  const std::vector<Skin>& Skins() const { return skins_; }
  const std::vector<Animation>& Animations() const { return animations_; }
  /// The path of a node from the model's top, its top-level node's name first ("Body/Hips/Spine"): what the
  /// paths of its animations' curves are, relative to the object it is built under.
  std::string NodePath(int node) const;

  /// Appends the curves of the named animation to `curves` and gives its length; false (nothing appended) when
  /// it cannot be loaded or has no animation of that name. Translations write "localPosition", rotations
  /// "localRotation" (the quaternion) and scales "localScale" of the objects at the nodes' paths; animated
  /// blend shape weights are not read.
  bool ReadAnimation(std::string_view name, std::vector<ClipCurve>& curves, float& length);

  /// Builds the node tree under `parent` (null: at the top of the active scene), woken and enabled, and returns
  /// the objects of the top-level nodes; none when the model cannot be loaded.
  std::vector<SceneObject*> Instantiate(Engine& engine, SceneObject* parent);

 private:
  bool tried_ = false;
  std::string error_;
  std::vector<Node> nodes_;
  std::vector<int> roots_;
  std::vector<Ref<Mesh>> meshes_;
  std::vector<std::vector<Ref<Material>>> meshMaterials_;
  std::vector<Ref<Material>> materials_;
  std::vector<Ref<Texture>> textures_;
  std::vector<Skin> skins_;
  std::vector<Animation> animations_;
  /// The mesh a skinned node draws: Meshes()[mesh] with the skin's bind poses, or a copy of it for a second skin.
  std::vector<Ref<Mesh>> skinnedMeshes_;  ///< by node
};

}  // namespace engine
