#pragma once
// A model: a glTF 2.0 file of the content folder (.gltf with its .bin and pictures, or .glb), read on first use.
// It holds the file's meshes (positions, normals, texture coordinates, vertex colours, triangles), its
// materials (base colour and texture, alpha mode, double-sidedness, as "Lit" materials) and its node tree with
// names and poses. Instantiating builds one scene object per node, named after it, with a MeshRenderer where
// the node has a mesh.
//
// glTF is right-handed with +z toward the viewer of a model's front; the engine mirrors x on reading, so that
// a model faces +z here too and its left stays its left as seen from the front.
//
// Skins and morph targets are not played yet: such meshes are drawn in their rest pose. A file that needs an
// unknown extension, lacks a buffer, has an accessor that reads out of bounds, a node tree with a cycle, or
// positions that are not finite numbers is refused: `Load` returns false and the error, naming the file and
// the fault, is logged once.

#include <string>
#include <vector>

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

  struct Node {
    std::string name;  ///< "Node N" for a node the file left unnamed
    int parent = -1;
    std::vector<int> children;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    int mesh = -1;  ///< into Meshes()
  };

  /// Reads the file the first time; later calls answer from memory. Needs a running engine, which owns what
  /// is made (meshes, materials, textures).
  bool Load();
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
};

}  // namespace engine
