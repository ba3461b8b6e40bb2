#pragma once
// The simulated phone's world tracking: the player walks the phone through the simulated room with the keys
// (engine::Key::Forward and the others), tracking follows it exactly, finds the floor and the table top after
// they have been in view for about a second and lets them grow as more of them is seen, and keeps a flickering
// cloud of feature points on the surfaces in view. The room is drawn behind everything else as the camera
// picture, from the rig's camera.
//
// Made by the phone for one run, before the engine, and destroyed after it. The rig's objects belong to the
// game and may go at any time; the service holds them by Ref. Everything is deterministic for a seed.

#include <cstdint>
#include <vector>

#include "desktop/simulated_room.h"
#include "device/tracking.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
class Input;
class QuadBatch;
class Renderer;
}  // namespace engine

namespace desktop {

class SimulatedTracking final : public device::Tracking {
 public:
  explicit SimulatedTracking(std::uint32_t seed = 0);
  ~SimulatedTracking() override;

  /// Polled every frame at step 1 by `engine`, and, with a renderer, draws the room behind every frame of the
  /// rig's camera. The drawer is added now, so that it is the first one, and removed with the service.
  void Attach(engine::Engine& engine);
  void ShowCameraPicture(engine::Renderer& renderer);

  /// A frame of `seconds`: moves the phone by the held keys, then, while running, writes the camera's pose,
  /// detects, and notifies.
  void Update(const engine::Input& input, float seconds);

  // device::Tracking
  void SetRig(engine::SceneObject& origin, engine::Camera& camera) override;
  engine::Camera* RigCamera() const override;
  engine::SceneObject* RigOrigin() const override;
  void Start() override;
  void Stop() override;
  void Reset() override;
  device::TrackingState State() const override { return state_; }
  const std::vector<device::TrackedPlane>& Planes() const override { return planes_; }
  engine::Vector3 PlaneCentre(const device::TrackedPlane& plane) const override { return ToWorld(plane.centre); }
  engine::Vector3 ToWorld(engine::Vector3 trackingPoint) const override;
  const std::vector<device::PointCloud>& PointClouds() const override { return clouds_; }
  bool Raycast(engine::Vector3 origin, engine::Vector3 direction, std::vector<device::TrackingHit>& hits) const override;
  bool Raycast(engine::Vector2 screenPoint, std::vector<device::TrackingHit>& hits) const override;
  void MakeContentAppearAt(engine::SceneObject& content, engine::Vector3 position, engine::Quaternion rotation) override;

  /// The phone in tracking space, whether or not the session runs.
  engine::Vector3 PhonePosition() const { return position_; }
  engine::Quaternion PhoneRotation() const;
  float Yaw() const { return yaw_; }      ///< degrees, positive turning right
  float Pitch() const { return pitch_; }  ///< degrees, positive looking down
  /// Puts the phone somewhere, for scripts and tests; kept inside the room.
  void PlacePhone(engine::Vector3 position, float yaw, float pitch);

  const SimulatedRoom& Room() const { return room_; }

  static constexpr float kWalkSpeed = 0.9f;      ///< metres a second: a child's steps, with the phone held up
  static constexpr float kRaiseSpeed = 0.5f;     ///< metres a second
  static constexpr float kTurnSpeed = 70;        ///< degrees a second
  static constexpr float kMinimumHeight = 0.3f;  ///< metres
  static constexpr float kMaximumHeight = 1.8f;
  static constexpr float kStartHeight = 1.2f;
  static constexpr float kStartPitch = 25;       ///< degrees down
  static constexpr float kStartZ = -1.2f;        ///< metres behind the middle of the room, facing the window
  static constexpr float kTimeToFind = 1.0f;     ///< seconds a surface must be in view before it is a plane
  static constexpr float kCellSize = 0.25f;      ///< metres; surfaces are known cell by cell
  static constexpr float kSightDistance = 4.5f;  ///< metres; farther surfaces are too blurred to track

 private:
  struct Surface {
    int patch = 0;
    int columns = 0, rows = 0;
    std::vector<float> seen;  ///< seconds each cell was in view
    float lookedAt = 0;       ///< seconds any of it was in view
    device::PlaneId plane = 0;
    int knownCells = 0;  ///< when the plane's outline was last sent
    float sinceUpdate = 0;
  };
  struct Feature {
    engine::Vector3 position;
    std::uint32_t key;
  };

  /// What the phone's camera sees this frame, worked out once for the many points asked about.
  struct Sight {
    engine::Quaternion toPhone;  ///< tracking space to the phone's own axes
    engine::Vector3 position;
    float tanHalf;  ///< of half the vertical field of view
    float aspect;
    bool Sees(engine::Vector3 trackingPoint) const;
  };

  engine::Vector3 CellCentre(const Surface& surface, int column, int row) const;
  Sight CurrentSight() const;
  void Detect(float seconds, const Sight& sight, device::PlanesChanged& changes);
  device::TrackedPlane Outline(const Surface& surface, device::PlaneId id) const;
  void UpdatePoints(const Sight& sight);
  void ForgetEverything(device::PlanesChanged* changes);
  engine::SceneObject* Offset() const;
  void DrawPicture(engine::Camera& camera, engine::QuadBatch& batch) const;

  SimulatedRoom room_;
  std::uint32_t seed_;
  device::TrackingState state_ = device::TrackingState::Stopped;
  engine::Vector3 position_{0, kStartHeight, kStartZ};
  float yaw_ = 0, pitch_ = kStartPitch;
  std::uint64_t frame_ = 0;

  engine::Ref<engine::SceneObject> origin_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::SceneObject> cloudObject_;

  std::vector<Surface> surfaces_;
  std::vector<device::TrackedPlane> planes_;
  std::vector<device::TrackedPlane> pendingRemoved_;  ///< by a reset, told with the next notification
  device::PlaneId nextPlane_ = 1;
  std::vector<Feature> features_;
  std::vector<device::PointCloud> clouds_;

  engine::Renderer* renderer_ = nullptr;
  int drawer_ = 0;
};

}  // namespace desktop
