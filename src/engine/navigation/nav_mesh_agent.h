#pragma once
// Walks its object over the navigation meshes: give it a destination and it moves there along the shortest
// path at step 4 of each frame, after the routines, turning toward its motion and never leaving the mesh.
// Its object's position is its feet, on the ground, raised by `baseOffset`.
//
// An agent stands on the surface whose mesh is nearest its object when it is enabled, warped, or moved by
// code through its transform; until one is near (within a metre across, two up or down) it stands still.
// A path is found at once: `pathPending` is always false, and `pathStatus`, `hasPath` and
// `remainingDistance` are valid as soon as SetDestination returns. Once it has a path, a frame allocates
// nothing. When the surface bakes again, the agent finds its way to the same destination on the new mesh.

#include <cstdint>
#include <memory>

#include "engine/core/maths.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class NavMeshAgent : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshAgent>& type);
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 2;             ///< the top speed, metres a second
  float angularSpeed = 360;    ///< how fast it turns toward its motion, degrees a second
  float acceleration = 8;      ///< metres a second squared, to speed up and to brake
  float stoppingDistance = 0;  ///< it stops this far from the destination, along the path
  bool autoBraking = true;     ///< slows down so as to stop at the destination rather than past it
  bool updateRotation = true;  ///< false: its object's rotation is left to others
  float baseOffset = 0;        ///< how far its object stands above its feet; counts from its next placing or step
  std::uint32_t areaMask = kAllAreas;
  /// A stopped agent keeps its path but does not move, and its velocity is zero.
  bool isStopped = false;

  /// Finds a path to the point of the mesh nearest `target` (within two metres across, four up or down).
  /// True with a complete or partial path; false, with no path and an invalid status, when the agent or the
  /// target lies off the meshes, or no area of `areaMask` leads anywhere.
  bool SetDestination(Vector3 target);
  /// Where the current path ends, on the ground: the target snapped onto the mesh or, for a partial path, the
  /// reachable point nearest it.
  Vector3 destination() const { return destination_; }
  /// Puts the agent at the point of a mesh nearest `position` at once, without a path. False, and nothing
  /// moves, when no mesh is near.
  bool Warp(Vector3 position);
  void ResetPath();

  NavMeshPathStatus pathStatus() const { return status_; }
  /// The length of what is left of the path; 0 without one.
  float remainingDistance() const { return remaining_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  Vector3 velocity() const { return velocity_; }
  bool isOnNavMesh() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class NavMeshWorld;
  struct Steering;

  /// Moves it by one frame; called by the navigation world at step 4.
  void Step(float deltaTime);
  bool Place(Vector3 position);
  Vector3 Feet() const;
  bool Plan(Vector3 target);
  void MeasureRemaining();
  void Turn(Vector3 motion, float deltaTime);

  std::unique_ptr<Steering> steering_;
  Vector3 destination_{0};
  Vector3 velocity_{0};
  float remaining_ = 0;
  float currentSpeed_ = 0;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  bool hasPath_ = false;
};

}  // namespace engine
