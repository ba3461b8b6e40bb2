#pragma once
// Draws a mesh where its object is, with one material for each of the mesh's sub-meshes (the last material
// serves the sub-meshes beyond the list; none: the built-in white "Lit"). Its object's layer decides which
// cameras see it. Either may be null, and then nothing is drawn.
//
// Blend shapes: each of the mesh's blend shapes has a weight here, 0 to 100 (100 lays the shape on in full;
// other values, below 0 or above 100 too, scale it). Weights start at the mesh's defaults. The blended vertices
// are made on the CPU into this renderer's own copy of the mesh, only when a weight or the mesh changed, and
// without allocating once the copy exists.
//
// Material instances: `GetMaterialInstance` replaces a slot's shared material with a private copy named
// "<material name> (Instance)", made once; changing it changes this renderer only. The copies are removed when
// the renderer is destroyed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RenderDevice;
class SceneObject;
template <class T>
class TypeBuilder;

/// An object's pose with scale, local to world.
glm::mat4 LocalToWorldOf(const SceneObject& object);

class MeshRenderer : public Component {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  MeshRenderer();
  ~MeshRenderer() override;

  Ref<Mesh> mesh;
  std::vector<Ref<Material>> materials;

  /// The material of sub-mesh `index`, or null.
  Material* MaterialAt(int index) const;
  /// Its object's pose with scale, local to world.
  glm::mat4 LocalToWorld() const;
  /// The mesh's bounds in the world, blend shapes allowed for; empty without a mesh.
  virtual Bounds WorldBounds() const;
  /// Whether an enabled camera of the open scenes draws it as things stand now, by the test that drawing uses
  /// (the camera draws its layer, its bounds meet the camera's view within the layer's cull distance). It asks the
  /// cameras rather than remembering the last picture, so it holds in frames that are not drawn (headless runs).
  /// False while it is inactive, disabled or has nothing to draw.
  bool IsVisible() const;

  // Blend shapes of the mesh, by index. An index out of range throws std::out_of_range.
  int BlendShapeCount() const;
  /// -1 when the mesh has no blend shape of that name.
  int GetBlendShapeIndex(std::string_view name) const;
  float GetBlendShapeWeight(int index) const;
  /// 0 to 100; see above.
  void SetBlendShapeWeight(int index, float weight);

  /// The private copy of slot `index`'s material, made on first call (from the built-in "Lit" for an empty slot;
  /// slots up to `index` are added as needed). Needs a running engine.
  Material* GetMaterialInstance(int index);
  /// Every slot's private copy, made as GetMaterialInstance does; at least one.
  std::vector<Material*> GetMaterialInstances();

  /// What to draw: the mesh's own GPU copy, or with blend shapes weighted this renderer's blended one. Needs a mesh.
  GpuMesh& GpuFor(RenderDevice& device);
  /// The largest distance blend shapes move a vertex by at the current weights.
  float BlendReach() const;

 protected:
  /// Sends its mesh to the GPU and prepares its materials' draws.
  void OnBuiltAhead() override;
  void OnDestroyed() override;

 private:
  struct Blend;
  /// The weights, made to fit the mesh (at its defaults) when it changed.
  Blend& Weights() const;

  mutable std::unique_ptr<Blend> blend_;  ///< made on first use, also by const readers
  std::vector<Ref<Material>> instances_;  ///< made by this renderer, removed with it
};

}  // namespace engine
