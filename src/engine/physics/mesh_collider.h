#pragma once
// A collider made of triangles in its object's local space, for scenery of any shape. Only front faces are
// hit: a triangle (a, b, c) faces the side that sees its corners run clockwise, the side its normal
// (b - a) x (c - a) points to. A closed mesh whose triangles face outward is thus found by rays from outside
// and passed through from inside. It does not count as a convex shape a ray could start in.

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);
  ColliderKind Kind() const override { return ColliderKind::Mesh; }

  std::vector<Vector3> points;  ///< local corners
  std::vector<int> indices;     ///< three points a triangle

  /// Replaces the triangles, for meshes made at run time (a model's mesh). Throws std::out_of_range when an
  /// index names no point or the count is not a multiple of three, and then keeps the old triangles.
  void SetTriangles(std::vector<Vector3> newPoints, std::vector<int> newIndices);
  /// Counts the changes made through SetTriangles; a direct change of the fields is seen on the next enable.
  std::uint32_t TrianglesVersion() const { return version_; }

 protected:
  /// Checks the authored triangles (as SetTriangles does) before taking part in queries.
  void OnEnabled() override;

 private:
  std::uint32_t version_ = 0;
};

}  // namespace engine
