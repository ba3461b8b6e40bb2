#pragma once
// The phone's world tracking: where the camera is in the room, the flat surfaces found so far (planes), the
// feature points it tracks, and ray casts against the planes. One service a run, made by the platform and
// reached as `engine.Service<device::Tracking>()` (null in runs without one, as in most tests).
//
// Tracking has a space of its own: metres, y up, its origin on the floor in the middle of the room. The game
// provides the rig, three scene objects origin > offset > camera. Tracking writes only the camera's local
// pose (its pose in tracking space); planes, hits and the picture of the room are handed over in world space
// through the offset, so that moving, turning or scaling the origin moves the whole room under the content.
//
// The session runs only between Start and Stop (the game starts it once it holds the camera permission). While
// it is stopped, nothing is tracked and nothing is notified. Notifications come at step 1 of a frame.

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace device {

enum class TrackingState {
  Stopped,       ///< not started, or stopped
  Initialising,  ///< started; the first pose comes in the next frame
  Tracking,
};

using PlaneId = std::uint32_t;  ///< never 0; a plane found again after a reset gets a new id

enum class PlaneAlignment { HorizontalUp, HorizontalDown, Vertical };

/// A flat surface as found so far, in tracking space: a pose whose up (+y) is the surface's normal, and the
/// outline seen so far as a convex polygon of points in the plane's own x and z, around its pose.
struct TrackedPlane {
  PlaneId id = 0;
  PlaneAlignment alignment = PlaneAlignment::HorizontalUp;
  engine::Vector3 centre{0};
  engine::Quaternion rotation{1, 0, 0, 0};
  std::vector<engine::Vector2> boundary;
  engine::Vector2 extents{0};  ///< of the boundary's bounding box, in metres
};

/// One notification of the planes that appeared, grew and went since the last. Any list may be empty; a
/// notification with all three empty is never sent.
struct PlanesChanged {
  std::vector<TrackedPlane> added, updated, removed;
};

/// Tracked points on the seen surfaces, in tracking space. Drawn as small dots over the camera picture while
/// `object` is active, which the game may switch; the object is made with the rig, under the offset.
struct PointCloud {
  std::uint32_t id = 0;
  std::vector<engine::Vector3> points;
  std::vector<float> confidence;  ///< 0 to 1, a value a point
  engine::Ref<engine::SceneObject> object;
};

/// Where a ray met a plane, in world space: the pose's up is the plane's normal.
struct TrackingHit {
  engine::Vector3 position{0};
  engine::Quaternion rotation{1, 0, 0, 0};
  float distance = 0;  ///< world units from the ray's origin
  PlaneId plane = 0;
};

class Tracking {
 public:
  virtual ~Tracking() = default;

  /// The game's rig: `camera`'s object is a child of the offset, a child of the origin. The rig may be set
  /// before the session starts and replaced at any time; until it is set nothing is written, and while its
  /// objects are gone (a scene unloaded) the service only keeps counting time.
  virtual void SetRig(engine::SceneObject& origin, engine::Camera& camera) = 0;
  /// The rig's camera and origin; null when there is no rig, or it is gone.
  virtual engine::Camera* RigCamera() const = 0;
  virtual engine::SceneObject* RigOrigin() const = 0;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  /// Forgets every plane and point (reported as removed) and finds them again from the next frame, reporting
  /// them as added. Tracking space stays where it was. Does not start a stopped session.
  virtual void Reset() = 0;
  virtual TrackingState State() const = 0;

  /// Raised with the planes that changed since the last notification.
  engine::Signal<const PlanesChanged&> planesChanged;
  /// The planes found so far, in the order found.
  virtual const std::vector<TrackedPlane>& Planes() const = 0;
  /// A plane's centre and a point of tracking space in world space, through the rig (identity without one).
  virtual engine::Vector3 PlaneCentre(const TrackedPlane& plane) const = 0;
  virtual engine::Vector3 ToWorld(engine::Vector3 trackingPoint) const = 0;

  virtual const std::vector<PointCloud>& PointClouds() const = 0;

  /// Casts a world ray (any length of `direction`) against the planes found, counting only hits inside their
  /// outlines, from either side. Clears `hits` (keeping its memory, so that a per-frame cast allocates nothing)
  /// and fills it nearest first. Returns whether anything was hit.
  virtual bool Raycast(engine::Vector3 origin, engine::Vector3 direction, std::vector<TrackingHit>& hits) const = 0;
  /// The same through a screen point of the rig's camera, in pixels from the bottom left.
  virtual bool Raycast(engine::Vector2 screenPoint, std::vector<TrackingHit>& hits) const = 0;

  /// Makes `content`, which stays where it is, appear at world point `position` with `rotation` relative to
  /// what the camera sees, by moving and turning the rig. The origin ends on the content, so that callers can
  /// then turn and scale the origin about the content.
  virtual void MakeContentAppearAt(engine::SceneObject& content, engine::Vector3 position, engine::Quaternion rotation) = 0;
};

}  // namespace device
