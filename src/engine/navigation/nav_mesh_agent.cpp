/*
 * Moves an agent over a navigation mesh by driving a Detour path corridor held in Steering. Place
 * puts the agent on a polygon and starts the corridor there, Plan fills it with the polygons of a
 * path, and each Step measures what is left, picks a speed and advances along the corners.
 * Steering also remembers which bake the corridor belongs to, so the mesh is fetched through
 * Current() before it is used. A changed bake, or an object moved from outside, sends Step back
 * through Place and Plan before it walks on.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;
// Only this many corners ahead are looked at; MeasureRemaining estimates whatever lies beyond
// them.
constexpr int kMaxCorners = 16;
const Vector3 kPlaceReach{1, 2, 1};
const Vector3 kTargetReach{2, 4, 2};
/// A move of the object by more than this that the agent did not make counts as a warp.
constexpr float kMovedByCode = 0.01f;
// Without this millimetre of slack, a braking agent whose speed shrinks with the distance left
// would creep on at the end.
constexpr float kArrived = 1e-3f;

Vector3 At(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

// Everything an agent keeps between frames, made once with the agent so that walking never allocates.
struct NavMeshAgent::Steering {
  // Allocates the corridor's polygon buffer, which has to exist before the first reset or
  // setCorridor.
  Steering() { corridor.init(kMaxPath); }

  dtPathCorridor corridor;
  dtQueryFilter filter;
  Ref<NavMeshSurface> surface;
  const BakedNavMesh* mesh = nullptr;  ///< the surface's mesh of `generation`; read only through Current()
  std::uint32_t generation = 0;
  dtPolyRef path[kMaxPath] = {};
  float corners[kMaxCorners * 3] = {};
  unsigned char cornerFlags[kMaxCorners] = {};
  dtPolyRef cornerPolygons[kMaxCorners] = {};
  int cornerCount = 0;
  Vector3 written{0};  ///< where the agent last put its object

  /// The mesh it stands on, or null when that surface is gone, disabled or baked again since.
  const BakedNavMesh* Current() const {
    // The generation is compared rather than the address, since a new bake may be allocated where
    // the old one was freed. Enabled is tested before Baked(), so a pending bake of a disabled
    // surface is not set off from here.
    NavMeshSurface* live = surface.Get();
    if (!mesh || !live || !live->IsActiveAndEnabled()) return nullptr;
    const BakedNavMesh* baked = live->Baked();
    return baked && baked->generation == generation ? baked : nullptr;
  }
  // Detour's flags are 16 bits wide, one for each area, so the upper half of the mask is dropped:
  // kAllAreas becomes 0xFFFF. A polygon passes when it shares at least one bit with the include
  // flags.
  void UseMask(std::uint32_t areaMask) {
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    filter.setExcludeFlags(0);
  }
};

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Base<Component>()
      .Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("baseOffset", &NavMeshAgent::baseOffset)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("autoBraking", &NavMeshAgent::autoBraking)
      .Field("updateRotation", &NavMeshAgent::updateRotation)
      .Field("areaMask", &NavMeshAgent::areaMask);
}

NavMeshAgent::NavMeshAgent() : steering_(std::make_unique<Steering>()) {}
// Defined here because unique_ptr needs the complete Steering to delete it, and the header only
// declares that type.
NavMeshAgent::~NavMeshAgent() = default;

// Placing may run a pending bake. If no mesh is near, the agent stays registered and Step tries
// again each frame.
void NavMeshAgent::OnEnabled() {
  NavMeshWorld::Current().AddAgent(*this);
  Place(Feet());
}

void NavMeshAgent::OnDisabled() {
  velocity_ = Vector3(0);
  currentSpeed_ = 0;
  // The world is part of the engine's state, so it is reached for only while an engine runs.
  if (Engine::Running()) NavMeshWorld::Current().RemoveAgent(*this);
}

Vector3 NavMeshAgent::Feet() const { return Owner().Position() - Vector3(0, baseOffset, 0); }

bool NavMeshAgent::isOnNavMesh() const { return steering_->Current() != nullptr; }

// On failure the agent counts as off the mesh and its object stays where it is. On success the
// corridor shrinks to one polygon, so a caller that wants to keep its destination must call Plan
// afterwards.
bool NavMeshAgent::Place(Vector3 position) {
  Steering& steering = *steering_;
  NavMeshPlace place;
  if (!NavMeshWorld::Current().Locate(position, kPlaceReach, areaMask, place)) {
    steering.mesh = nullptr;
    return false;
  }
  steering.mesh = place.mesh;
  steering.surface = place.surface;
  steering.generation = place.mesh->generation;
  steering.corridor.reset(static_cast<dtPolyRef>(place.polygon), &place.onMesh.x);
  steering.cornerCount = 0;
  Owner().SetPosition(place.ground + Vector3(0, baseOffset, 0));
  // Read back from the object rather than taken from the sum, so that Step later compares two
  // positions reported the same way.
  steering.written = Owner().Position();
  return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
  NavMeshPlace place;
  // Tried first with a local result, because Place forgets the current mesh when it fails, and a
  // failed warp must change nothing.
  if (!NavMeshWorld::Current().Locate(position, kPlaceReach, areaMask, place)) return false;
  Place(position);
  ResetPath();
  return true;
}

// Drops the path but not the footing: the corridor shrinks to the polygon it stands on, with its
// own position as target. destination_ keeps its last value.
void NavMeshAgent::ResetPath() {
  Steering& steering = *steering_;
  hasPath_ = false;
  status_ = NavMeshPathStatus::PathInvalid;
  remaining_ = 0;
  velocity_ = Vector3(0);
  currentSpeed_ = 0;
  steering.cornerCount = 0;
  if (steering.Current()) {
    const Vector3 here = At(steering.corridor.getPos());
    steering.corridor.reset(steering.corridor.getFirstPoly(), &here.x);
  }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!steering_->Current() && !Place(Feet())) {
    ResetPath();
    return false;
  }
  if (Plan(target)) return true;
  ResetPath();
  return false;
}

// Failure returns before the corridor, destination_ or hasPath_ change, so the old path is still
// in place and the callers clear it with ResetPath.
bool NavMeshAgent::Plan(Vector3 target) {
  Steering& steering = *steering_;
  const BakedNavMesh* mesh = steering.Current();
  if (!mesh) return false;
  steering.UseMask(areaMask);
  NavMeshPlace end;
  if (!NavMeshWorld::Locate(*mesh, target, kTargetReach, areaMask, end)) return false;
  const dtPolyRef start = steering.corridor.getFirstPoly();
  // An agent whose mask no longer lets it stand where it is has nowhere to go.
  unsigned short startFlags = 0;
  if (dtStatusFailed(mesh->mesh->getPolyFlags(start, &startFlags)) || !(startFlags & steering.filter.getIncludeFlags())) {
    return false;
  }
  int count = 0;
  const dtStatus status = mesh->query->findPath(start, static_cast<dtPolyRef>(end.polygon), steering.corridor.getPos(),
                                                &end.onMesh.x, &steering.filter, steering.path, &count, kMaxPath);
  if (dtStatusFailed(status) || count == 0) return false;
  Vector3 goal = end.onMesh;
  // The search can succeed without reaching the target's polygon. The path then ends at the point
  // of its last polygon closest to the target, and that point becomes the goal.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || steering.path[count - 1] != end.polygon;
  if (partial) {
    float closest[3];
    mesh->query->closestPointOnPoly(steering.path[count - 1], &end.onMesh.x, closest, nullptr);
    goal = At(closest);
  }
  steering.corridor.setCorridor(&goal.x, steering.path, count);
  // The goal's height is that of the mesh's cells; the destination shown to callers takes the
  // ground's height instead.
  destination_ = {goal.x, mesh->GroundHeight(goal), goal.z};
  status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  hasPath_ = true;
  MeasureRemaining();
  return true;
}

void NavMeshAgent::MeasureRemaining() {
  Steering& steering = *steering_;
  const BakedNavMesh* mesh = steering.Current();
  if (!mesh || !hasPath_) {
    steering.cornerCount = 0;
    remaining_ = 0;
    return;
  }
  // Corners are found afresh from the corridor's current position, so this must run again after
  // each move; Step relies on the corners and flags left here.
  steering.cornerCount = steering.corridor.findCorners(steering.corners, steering.cornerFlags, steering.cornerPolygons,
                                                       kMaxCorners, mesh->query, &steering.filter);
  Vector3 at = At(steering.corridor.getPos());
  float length = 0;
  for (int i = 0; i < steering.cornerCount; ++i) {
    const Vector3 corner = At(&steering.corners[i * 3]);
    length += glm::distance(at, corner);
    at = corner;
  }
  // Beyond the corners looked at, the straight line to the end is a lower bound.
  const bool endInSight = steering.cornerCount > 0 && (steering.cornerFlags[steering.cornerCount - 1] & DT_STRAIGHTPATH_END);
  if (!endInSight) length += glm::distance(at, At(steering.corridor.getTarget()));
  remaining_ = length;
}

void NavMeshAgent::Step(float deltaTime) {
  Steering& steering = *steering_;
  // Moved by code, on a mesh baked again, or not placed yet: stand where the object is, and find the way to
  // the same destination from there.
  const bool movedByCode = glm::distance(Owner().Position(), steering.written) > kMovedByCode;
  if (!steering.Current() || movedByCode) {
    const bool hadPath = hasPath_;
    const Vector3 goal = destination_;
    // hasPath_ and destination_ survive a failed placing, so a later Step that finds a mesh plans
    // to the same goal again.
    if (!Place(Feet())) {
      velocity_ = Vector3(0);
      currentSpeed_ = 0;
      return;
    }
    if (hadPath && !Plan(goal)) ResetPath();
  }
  const BakedNavMesh* mesh = steering.Current();
  if (!hasPath_ || !mesh) {
    velocity_ = Vector3(0);
    return;
  }
  steering.UseMask(areaMask);
  MeasureRemaining();
  const float stopAt = std::max(stoppingDistance, 0.0f);
  // Returning on a zero deltaTime also protects the division that yields the velocity below.
  // Arriving leaves hasPath_ set.
  if (isStopped || deltaTime <= 0 || remaining_ <= stopAt + kArrived) {
    velocity_ = Vector3(0);
    currentSpeed_ = 0;
    return;
  }

  const int count = steering.cornerCount;
  const bool endInSight = count > 0 && (steering.cornerFlags[count - 1] & DT_STRAIGHTPATH_END);
  float wanted = std::max(speed, 0.0f);
  // The speed from which the agent can just stop in the distance left, v = sqrt(2ad): at
  // acceleration 8 with 0.25 m to go it is 2, so the default speed starts to drop there. Without
  // the end in sight remaining_ is only a lower bound and would brake too early.
  if (autoBraking && endInSight && acceleration > 0)
    wanted = std::min(wanted, std::sqrt(2 * acceleration * (remaining_ - stopAt)));
  if (acceleration > 0) {
    const float change = acceleration * deltaTime;
    // Speeding up and braking share this limit: at acceleration 8 and a frame of 0.02 s, speed
    // changes by at most 0.16.
    currentSpeed_ = std::clamp(wanted, currentSpeed_ - change, currentSpeed_ + change);
  } else {
    currentSpeed_ = wanted;
  }
  float travel = currentSpeed_ * deltaTime;
  // Keeps a long frame from carrying the agent past its stopping point.
  if (endInSight) travel = std::min(travel, remaining_ - stopAt);

  // Along the corners, so that a long frame turns the corner rather than cutting it.
  const Vector3 from = At(steering.corridor.getPos());
  Vector3 to = from;
  for (int i = 0; i < count && travel > 0; ++i) {
    const Vector3 corner = At(&steering.corners[i * 3]);
    const float leg = glm::distance(to, corner);
    // With 0.5 to travel and corners 0.3 and then 1 further on, the first leg is used up whole and
    // the second takes the remaining 0.2. A leg of zero length goes to the other branch, as travel
    // is above 0, so nothing is divided by zero.
    if (leg >= travel) {
      to += (corner - to) * (travel / leg);
      travel = 0;
    } else {
      to = corner;
      travel -= leg;
    }
  }
  // The corridor slides the move along the mesh and drops polygons left behind. It may end short
  // of `to`, so velocity, position and turn all use where it really ended.
  steering.corridor.movePosition(&to.x, mesh->query, &steering.filter);
  const Vector3 now = At(steering.corridor.getPos());
  velocity_ = (now - from) / deltaTime;
  Owner().SetPosition({now.x, mesh->GroundHeight(now) + baseOffset, now.z});
  steering.written = Owner().Position();
  Turn(now - from, deltaTime);
  // Measured again so that remainingDistance already counts this frame's move.
  MeasureRemaining();
}

void NavMeshAgent::Turn(Vector3 motion, float deltaTime) {
  if (!updateRotation || motion.x * motion.x + motion.z * motion.z < 1e-10f) return;
  const Vector3 forward = Owner().Forward();
  const float current = glm::degrees(std::atan2(forward.x, forward.z));
  const float wanted = glm::degrees(std::atan2(motion.x, motion.z));
  // Takes the short way round: from 170 to -170 degrees the difference is -340, which remainder
  // turns into 20. The rotation set below is yaw only, so pitch and roll are cleared.
  const float turn = std::remainder(wanted - current, 360.0f);
  const float most = std::max(angularSpeed, 0.0f) * deltaTime;
  Owner().SetRotation(maths::Euler({0, current + std::clamp(turn, -most, most), 0}));
}

}  // namespace engine
