#pragma once
// A navigation mesh baked from scene geometry: the polygon mesh that paths run over, the query object that
// searches it, and the source ground kept to put heights back onto the real surface. Owned by its
// NavMeshSurface and replaced whole by a new bake; agents notice a new bake by its `generation`.
//
// The polygon mesh is built from voxels, whose tops lie up to a cell or two above the ground they stand for;
// `GroundHeight` looks up the source geometry under a point of the mesh so that paths, samples and agents
// stand on the ground itself.

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/maths.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.25f;
  float agentHeight = 1.2f;
  float maxClimb = 0.3f;
  float maxSlope = 45;  ///< degrees
  float cellSize = 0.1f;
  int area = 0;  ///< the area of every walkable polygon, 0 to 15
};

/// A convex collider taken as solid throughout, so that the floor inside it never becomes walkable.
struct NavMeshSolid {
  enum class Shape { Box, Sphere, Capsule };
  Shape shape = Shape::Box;
  glm::mat4 unitToWorld{1};  ///< box: maps the cube from -0.5 to 0.5 onto the world
  glm::mat4 worldToUnit{1};  ///< box: its inverse, worked out once for the many columns of a bake
  Vector3 a{0}, b{0};        ///< sphere: the centre (a); capsule: the ends of its inner segment
  float radius = 0;

  /// A box that the cube from -0.5 to 0.5 becomes under `toWorld`.
  static NavMeshSolid Box(const glm::mat4& toWorld);
  /// Where a vertical line through (x, z) is inside the shape, and the shape's normal at the top of that.
  bool Column(float x, float z, float& bottom, float& top, Vector3& topNormal) const;
  /// An axis-aligned box around the shape.
  void Bounds(Vector3& min, Vector3& max) const;
};

/// The geometry of one bake, in world space.
struct NavMeshSource {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  ///< three vertices a triangle, wound clockwise seen from the front
  std::vector<NavMeshSolid> solids;
  /// The eight world corners of each carving obstacle's box.
  std::vector<std::array<Vector3, 8>> obstacles;
};

class BakedNavMesh {
 public:
  ~BakedNavMesh();
  BakedNavMesh(const BakedNavMesh&) = delete;
  BakedNavMesh& operator=(const BakedNavMesh&) = delete;

  /// Null when nothing in the source is walkable.
  static std::unique_ptr<BakedNavMesh> Build(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  /// The costly part of Build: the polygon mesh as bytes, which may be stored and read back with FromBake. Empty
  /// when nothing in the source is walkable.
  static std::vector<unsigned char> Bake(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  /// The mesh that Build makes, from the bytes that Bake made of the same source and settings. Null when the bytes
  /// are not a mesh.
  static std::unique_ptr<BakedNavMesh> FromBake(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                                std::span<const unsigned char> bytes);
  /// Everything a bake depends on, hashed: a stored bake whose key differs from its source's is out of date.
  static std::uint64_t Key(const NavMeshSource& source, const NavMeshBuildSettings& settings);

  /// The height of the source ground under `onMesh`, a point at the height of the mesh; that height itself
  /// when no ground lies close below it.
  float GroundHeight(Vector3 onMesh) const;
  int PolygonCount() const;

  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  NavMeshBuildSettings settings;
  float cellHeight = 0;
  std::uint32_t generation = 0;
  std::uint64_t key = 0;             ///< Key() of what it was baked from, once its surface has set it
  std::vector<unsigned char> bytes;  ///< what Bake made, as FromBake read it

 private:
  BakedNavMesh() = default;

  struct GroundCell {
    int first = 0;
    int count = 0;
  };
  // The upward-facing source triangles, bucketed by a coarse grid over x and z.
  std::vector<Vector3> ground_;  ///< three corners a triangle
  std::vector<int> cellTriangles_;
  std::vector<GroundCell> cells_;
  Vector2 gridMin_{0};
  float gridStep_ = 1;
  int gridWidth_ = 0, gridDepth_ = 0;
  std::vector<NavMeshSolid> solids_;
};

}  // namespace engine
