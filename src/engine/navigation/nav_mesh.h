#pragma once
// Queries on the navigation meshes baked by the enabled NavMeshSurface components of the running engine, for
// game code: snapping a point onto walkable ground, walking a straight line along it, and finding a path.
//
// Each query runs on the one surface whose mesh lies nearest its start point; a path never crosses from one
// surface to another. A surface bakes its mesh lazily, so a query is the first moment it sees the scene.
// Heights are those of the scene's own ground under the mesh, not of the mesh's cells.
//
// Areas: a polygon of the mesh belongs to one area, 0 to 15. An area mask has bit n set for area n.

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

inline constexpr int kWalkableArea = 0;
inline constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshHit {
  Vector3 position{0};     ///< the point found, on the ground
  Vector3 normal{0};       ///< Raycast: the edge's normal, facing back along the ray; SamplePosition: up
  float distance = 0;      ///< from the query's point to `position`
  std::uint32_t mask = 0;  ///< the area bit of the polygon at `position`
  bool hit = false;
};

/// The corners of a path, start and end included. Keeps its buffer between calls, so a path reused every
/// frame does not allocate once it has grown to the longest path asked for.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

 private:
  friend class NavMesh;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
 public:
  /// The nearest point of the meshes to `point` within `maxDistance` whose area is in `areaMask`.
  static bool SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask, NavMeshHit& hit);
  /// Walks from `source` toward `target` along the mesh. True when an edge of the mesh stops it first, with
  /// `hit` there; false when the target is reached, with `hit` at the target. `source` must lie near the mesh.
  static bool Raycast(Vector3 source, Vector3 target, std::uint32_t areaMask, NavMeshHit& hit);
  /// The shortest path from `from` to `to` over areas in `areaMask`. Complete when it reaches `to`, partial
  /// when it ends at the reachable point nearest `to`, invalid (no corners) when either end lies off the
  /// meshes. True unless invalid.
  static bool CalculatePath(Vector3 from, Vector3 to, std::uint32_t areaMask, NavMeshPath& path);
};

}  // namespace engine
