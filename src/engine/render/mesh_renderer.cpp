#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Component>().Field("mesh", &MeshRenderer::mesh).Field("materials", &MeshRenderer::materials);
}

Material* MeshRenderer::MaterialAt(int index) const {
  if (materials.empty()) return nullptr;
  const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), materials.size() - 1);
  return materials[at].Get();
}

glm::mat4 MeshRenderer::LocalToWorld() const {
  glm::mat4 matrix{1};
  // Parents first: world = parent's world * local translation * rotation * scale.
  std::vector<const SceneObject*> chain;
  for (const SceneObject* at = &Owner(); at; at = at->Parent()) chain.push_back(at);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const SceneObject& object = **it;
    matrix = glm::translate(matrix, object.localPosition) * glm::mat4_cast(object.localRotation);
    matrix = glm::scale(matrix, object.localScale);
  }
  return matrix;
}

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* drawn = mesh.Get();
  if (!drawn) return {};
  return drawn->bounds.Transformed(LocalToWorld());
}

}  // namespace engine
