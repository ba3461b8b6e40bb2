/*
 * Composes nodes' local matrices and multiplies them down the tree, depth first from the roots.
 */
#include "scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace nelva::shapes {

glm::mat4 local_matrix(const SceneNode& node) {
  // Read right to left: scaling comes first, so it follows the node's own axes.
  return glm::translate(glm::mat4(1), node.translation) * glm::mat4_cast(node.rotation) * glm::scale(glm::mat4(1), node.scale);
}

std::vector<glm::mat4> world_matrices(const Scene& scene) {
  std::vector<glm::mat4> world(scene.nodes.size(), glm::mat4(1));
  // Nodes no root reaches keep the identity; a cycle would never end.
  std::function<void(int, const glm::mat4&)> visit = [&](int node, const glm::mat4& parent) {
    world[static_cast<std::size_t>(node)] = parent * local_matrix(scene.nodes[static_cast<std::size_t>(node)]);
    for (int child : scene.nodes[static_cast<std::size_t>(node)].children) visit(child, world[static_cast<std::size_t>(node)]);
  };
  for (int root : scene.roots) visit(root, glm::mat4(1));
  return world;
}

}  // namespace nelva::shapes
