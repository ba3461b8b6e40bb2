#pragma once
// The collision world of one engine: queries against the enabled colliders on active objects, and the
// trigger-stay calls of every physics step. There are no bodies and no dynamics.
//
// Every query first brings the world up to date with the colliders' objects, so it sees a move, an activation
// or a change of layer made earlier in the same frame. Layer masks have bit n set for layer n.
//
// Casts hit front faces only, and never a convex collider (box, sphere, capsule) that contains their start,
// surface included: the inside test of the scenery counts the surfaces that a line crosses, and a cast that
// started inside a shape and hit its far side would count that shape twice.
//
// A contact with a positive distance is a near miss: overlaps, penetration and triggers count only shapes that
// touch or intersect.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Component;
class SceneObject;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Whether a query finds trigger colliders.
enum class TriggerHits { Include, Ignore };

struct RaycastHit {
  Vector3 point{0};    ///< where the ray meets the surface, world space
  Vector3 normal{0};   ///< the surface's unit normal there, facing the ray
  float distance = 0;  ///< from the ray's origin to `point`
  Ref<Collider> collider;
  Ref<SceneObject> object;  ///< the collider's object
};

class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The running engine's world, made on first use.
  static Physics& Current();

  /// The nearest hit along the ray within `maxDistance` (infinity: unbounded). A zero direction hits nothing.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
               TriggerHits triggers = TriggerHits::Include);
  /// The nearest hit of each collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                     TriggerHits triggers = TriggerHits::Include);
  /// A ray cast from `start` to `end`; hits nothing when they are equal.
  bool Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, RaycastHit& hit,
                TriggerHits triggers = TriggerHits::Include);

  /// Writes the colliders that touch the sphere into `results` and returns how many it wrote; colliders beyond
  /// the buffer's size are left out. Nothing is allocated for the results.
  int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, std::uint32_t layerMask = kAllLayers,
                    TriggerHits triggers = TriggerHits::Include);
  /// The same with a box of the given half extents, turned by `rotation`.
  int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> results,
                 std::uint32_t layerMask = kAllLayers, TriggerHits triggers = TriggerHits::Include);

  /// Whether `a`, with its object placed at (positionA, rotationA), intersects `b` placed at (positionB,
  /// rotationB); each keeps its own centre and its object's scale. When they do, moving `a` by `direction`
  /// (unit length) times `distance` separates them. Both must be enabled on active objects; false otherwise.
  bool ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b, Vector3 positionB,
                          Quaternion rotationB, Vector3& direction, float& distance);

 private:
  friend class Collider;
  struct Body;
  struct World;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Reads every collider's pose, scale, shape, layer and trigger flag again.
  void Sync();
  /// Normalises `direction` and gives the length to cast: `maxDistance`, or where the world ends. False for a
  /// ray that can hit nothing (no direction, no length). Brings the world up to date first.
  bool PrepareRay(Vector3 origin, Vector3& direction, float maxDistance, float& distance);
  bool SyncBody(Body& body);
  void RunTriggers();
  int Overlap(const void* shape, Vector3 center, Quaternion rotation, std::span<Ref<Collider>> results, std::uint32_t layerMask,
              TriggerHits triggers);

  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> staying_;  ///< trigger, other: reused every step
  std::vector<Ref<Component>> told_;  ///< the components of the collider being told, as they were: reused
};

}  // namespace engine
