#pragma once
// Draws a mesh where its object is, with one material for each of the mesh's sub-meshes (the last material
// serves the sub-meshes beyond the list; none: the built-in white "Lit"). Its object's layer decides which
// cameras see it. Either may be null, and then nothing is drawn.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class MeshRenderer : public Component {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Ref<Mesh> mesh;
  std::vector<Ref<Material>> materials;

  /// The material of sub-mesh `index`, or null.
  Material* MaterialAt(int index) const;
  /// Its object's pose with scale, local to world.
  glm::mat4 LocalToWorld() const;
  /// The mesh's bounds in the world; empty without a mesh.
  Bounds WorldBounds() const;
};

}  // namespace engine
