/*
 * Checks the triangles of a mesh collider and counts their changes. The setter and enabling both
 * run the same check before the version goes up, and physics builds the triangles again when it
 * sees a new version.
 */
#include "engine/physics/mesh_collider.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/describe.h"

namespace engine {
namespace {

void Check(const std::vector<Vector3>& points, const std::vector<int>& indices) {
  if (indices.size() % 3 != 0) {
    throw std::out_of_range(fmt::format("a mesh collider needs three indices a triangle, not {}", indices.size()));
  }
  for (int index : indices) {
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
      throw std::out_of_range(fmt::format("a mesh collider's index {} names none of its {} points", index, points.size()));
    }
  }
}

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Field("points", &MeshCollider::points).Field("indices", &MeshCollider::indices);
}

void MeshCollider::SetTriangles(std::vector<Vector3> newPoints, std::vector<int> newIndices) {
  // Comes before the moves, so a throw leaves the version unchanged too.
  Check(newPoints, newIndices);
  points = std::move(newPoints);
  indices = std::move(newIndices);
  ++version_;
}

void MeshCollider::OnEnabled() {
  // A throw here skips the base call, which is what adds the collider to the world.
  Check(points, indices);
  // The fields may have changed while it was disabled: build the triangles again.
  ++version_;
  Collider::OnEnabled();
}

}  // namespace engine
