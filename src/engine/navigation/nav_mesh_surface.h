#pragma once
// Bakes a navigation mesh from the geometry under its object (its own included): the meshes of mesh
// renderers and the shapes of colliders that are enabled on active objects of the layers in `layerMask`.
// Triggers, and objects that carry a NavMeshAgent (with what is under them), are left out. Carving
// NavMeshObstacle boxes anywhere in the open scenes are cut out of it.
//
// It bakes once after it wakes, lazily: at the first query that needs it or at step 4 of the frame, whichever
// comes first, so that models built by the same load are part of it. The mesh stays where it was baked; call
// BuildNavMesh after moving the scenery. It counts for queries while enabled on an active object, and its
// mesh is freed when it is destroyed. A bake stored beside the scene when the content was built
// (stored_nav_mesh.h) is read instead of baking, as long as the scenery and settings are those it was baked from.
//
// The agent settings describe the characters that walk on it; the defaults suit a child-sized one.

#include <cstdint>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;
class BakedNavMesh;
struct NavMeshBuildSettings;
struct NavMeshSource;
struct StoredNavMesh;

class NavMeshSurface : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshSurface>& type);
  NavMeshSurface();
  ~NavMeshSurface() override;

  float agentRadius = 0.25f;  ///< how far agents keep from walls and edges
  float agentHeight = 1.2f;   ///< the headroom they need
  float maxClimb = 0.3f;      ///< the highest step they walk up
  float maxSlope = 45;        ///< the steepest ground they walk on, in degrees
  float cellSize = 0.1f;      ///< the grid's cell across; heights use half of it
  std::uint32_t layerMask = kAllLayers;
  bool useMeshes = true;     ///< mesh renderers' meshes count as geometry
  bool useColliders = true;  ///< colliders count as geometry, convex ones as solid
  int defaultArea = 0;       ///< the area of its walkable ground, 0 to 15

  /// Bakes now from the scene as it is. False, with a warning, when nothing under it is walkable.
  bool BuildNavMesh();
  /// Whether a mesh has been baked (a pending bake runs first).
  bool HasNavMesh() { return Baked() != nullptr; }
  /// The current mesh, baked first if the bake is pending; null when there is none.
  const BakedNavMesh* Baked();
  /// The current mesh (baked first if the bake is pending) with its key, as it is stored; empty when there is none.
  StoredNavMesh ToStore();

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  NavMeshSource Source() const;
  NavMeshBuildSettings Settings() const;

  std::unique_ptr<BakedNavMesh> baked_;
  bool pending_ = false;
};

}  // namespace engine
