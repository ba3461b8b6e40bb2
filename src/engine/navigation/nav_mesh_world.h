#pragma once
// The navigation state of one running engine: the surfaces that have woken and the enabled agents. It bakes
// surfaces that are waiting for it and moves every agent at step 4 of each frame, after the routines.
// Reached through `Current()`, it lives and dies with its engine.

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class BakedNavMesh;
class NavMeshAgent;
class NavMeshSurface;

/// A point on one surface's mesh: the polygon it lies in, its height on the mesh and on the ground.
struct NavMeshPlace {
  const BakedNavMesh* mesh = nullptr;
  Ref<NavMeshSurface> surface;
  std::uint64_t polygon = 0;
  Vector3 onMesh{0};   ///< at the mesh's own height, as its queries want it
  Vector3 ground{0};   ///< the same point on the ground
  float distance = 0;  ///< from the point asked about to `ground`
};

class NavMeshWorld {
 public:
  static NavMeshWorld& Current();

  void AddSurface(NavMeshSurface& surface);
  void RemoveSurface(NavMeshSurface& surface);
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);

  /// The nearest point to `point` within the box of `halfExtents` on any enabled surface, over polygons of
  /// `areaMask`. Of two surfaces equally near, the newer wins.
  bool Locate(Vector3 point, Vector3 halfExtents, std::uint32_t areaMask, NavMeshPlace& place);
  /// The same on one mesh.
  static bool Locate(const BakedNavMesh& mesh, Vector3 point, Vector3 halfExtents, std::uint32_t areaMask, NavMeshPlace& place);

  /// Numbers bakes, so that agents can tell a new mesh from the one they walked on.
  std::uint32_t NextGeneration() { return ++generation_; }

 private:
  void Register();
  void Update();

  std::vector<Ref<NavMeshSurface>> surfaces_;  ///< oldest first
  std::vector<Ref<NavMeshAgent>> agents_;
  std::uint32_t generation_ = 0;
  bool registered_ = false;
};

}  // namespace engine
