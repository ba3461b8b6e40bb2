/*
 * Imitates a phone's world tracking inside the simulated room by geometry alone, with no images or
 * sensors. `Update` drives it once a frame: it moves the phone, poses the rig's camera, adds
 * viewing time to the grid cells of the detectable surfaces, rebuilds the point cloud and sends
 * the plane changes. Planes and points are kept in tracking space, and the camera's parent object
 * maps them to the world for ray casts and for the picture. `Stop` halts detection but keeps what
 * was found; `Reset` forgets it.
 */
#include "desktop/simulated_tracking.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace desktop {
namespace {

/// The index of a surface's cell in its row-major `seen`.
std::size_t CellIndex(int row, int column, int columns) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

using device::PlaneId;
using device::TrackedPlane;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float kKnownAfter = 0.4f;        ///< seconds a cell must be seen before it counts towards an outline
constexpr float kOutlineInterval = 0.25f;  ///< seconds between two outlines sent for one plane
constexpr int kCellsToNotice = 3;          ///< cells in view at once for a surface to count as looked at
constexpr float kDefaultFieldOfView = 60;  ///< of a camera-less session (tests)
constexpr float kDefaultAspect = 540.0f / 960.0f;
constexpr float kFeaturesPerSquareMetre = 18;
constexpr float kWallMargin = 0.25f;  ///< metres the phone keeps from the walls

/// Mixes a key into 32 well-spread bits; the generator behind every random choice, so that a seed fixes them.
std::uint32_t Hash(std::uint32_t value) {
  // Each step can be undone (the multipliers are odd), so different keys never give the same
  // result. Zero stays zero.
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

// From 0 up to but not including 1: the low 24 bits over 2^24, which a float holds exactly.
float Unit(std::uint32_t value) { return static_cast<float>(Hash(value) & 0xFFFFFFu) / static_cast<float>(0x1000000); }

// The columns are the images of the three unit axes, so the matrix carries the scale of the object
// and its parents as well as the rotation.
glm::mat4 WorldMatrix(const engine::SceneObject& object) {
  const Vector3 origin = object.TransformPoint({0, 0, 0});
  return glm::mat4(glm::vec4(object.TransformPoint({1, 0, 0}) - origin, 0),
                   glm::vec4(object.TransformPoint({0, 1, 0}) - origin, 0),
                   glm::vec4(object.TransformPoint({0, 0, 1}) - origin, 0), glm::vec4(origin, 1));
}

// Positive when `b` lies to the left of the line from `o` to `a`: (0,0), (1,0), (0,1) gives 1.
// Zero means all three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// The convex hull of `points`, counter-clockwise, by the monotone chain.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
  // The chain needs its points from left to right, and `unique` needs equal points side by side;
  // neighbouring cells share corners, so there are many.
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Vector2> hull(points.size() * 2);
  std::size_t k = 0;
  // The lower side, left to right. A point that makes no left turn is dropped, so points in the
  // middle of a straight edge go too.
  for (const Vector2& point : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], point) <= 0) --k;
    hull[k++] = point;
  }
  // The upper side, right to left. `lower` keeps the popping from eating into the finished lower
  // side.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The upper side ends on the starting point, which is already at the front.
  hull.resize(k - 1);
  return hull;
}

// Needs the counter-clockwise order that `Hull` gives. A point on an edge counts as inside.
bool InsideConvex(const std::vector<Vector2>& polygon, Vector2 point) {
  if (polygon.size() < 3) return false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (Cross(polygon[i], polygon[(i + 1) % polygon.size()], point) < 0) return false;
  }
  return true;
}

}  // namespace

SimulatedTracking::SimulatedTracking(std::uint32_t seed) : seed_(seed) {
  const std::vector<SimulatedRoom::Patch>& patches = room_.Patches();
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const SimulatedRoom::Patch& patch = patches[i];
    const float width = 2 * glm::length(patch.halfU), depth = 2 * glm::length(patch.halfV);
    if (patch.detectable) {
      Surface surface;
      surface.patch = static_cast<int>(i);
      // Taking off 0.01 keeps a rounding error from adding a cell: 5 m is 20 cells, even if the
      // division gives 20.00001. Other sizes get slightly smaller cells, so 1.1 m is five cells of
      // 0.22 m.
      surface.columns = std::max(1, static_cast<int>(std::ceil(width / kCellSize - 0.01f)));
      surface.rows = std::max(1, static_cast<int>(std::ceil(depth / kCellSize - 0.01f)));
      surface.seen.assign(static_cast<std::size_t>(surface.columns) * static_cast<std::size_t>(surface.rows), 0.0f);
      surfaces_.push_back(std::move(surface));
    }
    // Feature points where the surface has texture, scattered by the seed.
    const int count = static_cast<int>(width * depth * kFeaturesPerSquareMetre);
    for (int n = 0; n < count; ++n) {
      // The factor 100003 keeps the keys of different patches apart as long as no patch has that
      // many points.
      const std::uint32_t key = Hash(seed_ * 0x9E3779B9u + static_cast<std::uint32_t>(i * 100003 + n));
      // Both run from -1 to 1 along the half axes. The second draws from a changed key, or the
      // points would all lie on a diagonal.
      const float u = Unit(key) * 2 - 1, v = Unit(key ^ 0xA5A5A5A5u) * 2 - 1;
      features_.push_back({patch.centre + patch.halfU * u + patch.halfV * v, key});
    }
  }
  // The only cloud, refilled in place from here on; the other methods take `front()` without
  // checking, so it must stay.
  clouds_.push_back({1, {}, {}, {}});
}

// The drawer's callback holds `this`, so the renderer must let go of it and must still exist here.
SimulatedTracking::~SimulatedTracking() {
  if (renderer_) renderer_->RemoveDrawer(drawer_);
}

// The poller captures `this` and is not removed here, so the service has to outlive the engine's
// polling. Unscaled time keeps the phone moving when game time is slowed, and the cap stops one
// long frame from counting as a long look.
void SimulatedTracking::Attach(engine::Engine& engine) {
  engine.SetService<device::Tracking>(this);
  engine.AddPoller(
      [this, &engine] { Update(engine.input, std::min(engine.time.unscaledDeltaTime, engine::Time::kMaximumDeltaTime)); });
}

// A second call moves the picture to the new renderer; the old drawer goes first, so there is
// never more than one.
void SimulatedTracking::ShowCameraPicture(engine::Renderer& renderer) {
  if (renderer_) renderer_->RemoveDrawer(drawer_);
  renderer_ = &renderer;
  drawer_ = renderer.AddCameraDrawer([this](engine::Camera& camera, engine::QuadBatch& batch) { DrawPicture(camera, batch); },
                                     /*behindScene=*/true);
}

Quaternion SimulatedTracking::PhoneRotation() const { return engine::maths::Euler({pitch_, yaw_, 0}); }

void SimulatedTracking::PlacePhone(Vector3 position, float yaw, float pitch) {
  const float x = SimulatedRoom::kHalfWidth - kWallMargin, z = SimulatedRoom::kHalfDepth - kWallMargin;
  position_ = {std::clamp(position.x, -x, x), std::clamp(position.y, kMinimumHeight, kMaximumHeight),
               std::clamp(position.z, -z, z)};
  // `fmod` keeps the sign, so a negative yaw needs another turn: -390 becomes -30, then 330.
  yaw_ = std::fmod(yaw, 360.0f);
  if (yaw_ < 0) yaw_ += 360;
  pitch_ = std::clamp(pitch, -85.0f, 85.0f);
}

void SimulatedTracking::Update(const engine::Input& input, float seconds) {
  using engine::Key;
  ++frame_;
  // The phone in the player's hands moves whether or not tracking runs; walking goes along the floor,
  // whichever way the phone is tilted.
  const auto axis = [&input](Key plus, Key minus) {
    return (input.GetKey(plus) ? 1.0f : 0.0f) - (input.GetKey(minus) ? 1.0f : 0.0f);
  };
  const float yaw = yaw_ + axis(Key::TurnRight, Key::TurnLeft) * kTurnSpeed * seconds;
  const float pitch = pitch_ + axis(Key::TurnDown, Key::TurnUp) * kTurnSpeed * seconds;
  Vector2 walk{axis(Key::Right, Key::Left), axis(Key::Forward, Key::Backward)};
  // Normalised so that walking diagonally is no faster; the test avoids dividing a zero vector by
  // its length.
  if (walk != Vector2(0)) walk = glm::normalize(walk) * kWalkSpeed * seconds;
  const float radians = glm::radians(yaw);
  // Yaw 0 faces +z and yaw 90 faces +x. Pitch is left out, which keeps walking level.
  const Vector3 forward{std::sin(radians), 0, std::cos(radians)}, right{std::cos(radians), 0, -std::sin(radians)};
  const Vector3 moved =
      position_ + forward * walk.y + right * walk.x + Vector3{0, axis(Key::Up, Key::Down) * kRaiseSpeed * seconds, 0};
  PlacePhone(moved, yaw, pitch);

  // Removals waiting from a `Reset` stay in `pendingRemoved_` until tracking runs again.
  if (state_ == device::TrackingState::Stopped) return;
  state_ = device::TrackingState::Tracking;
  if (engine::Camera* camera = camera_.Get()) {
    camera->Owner().localPosition = position_;
    camera->Owner().localRotation = PhoneRotation();
  }
  device::PlanesChanged changes;
  // The fresh list is empty, so the swap also empties the pending one and each removal is told
  // once.
  pendingRemoved_.swap(changes.removed);
  // Taken after the move, so that detection and points match the pose just given to the camera.
  const Sight sight = CurrentSight();
  Detect(seconds, sight, changes);
  UpdatePoints(sight);
  if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty()) planesChanged(changes);
}

// Half a cell is added to reach the middle: with 20 columns, column 0 lies at u = -0.95.
Vector3 SimulatedTracking::CellCentre(const Surface& surface, int column, int row) const {
  const SimulatedRoom::Patch& patch = room_.Patches()[static_cast<std::size_t>(surface.patch)];
  const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(surface.columns) * 2 - 1;
  const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(surface.rows) * 2 - 1;
  return patch.centre + patch.halfU * u + patch.halfV * v;
}

// Works without a camera too, on the default lens.
SimulatedTracking::Sight SimulatedTracking::CurrentSight() const {
  const engine::Camera* camera = camera_.Get();
  const float fieldOfView = camera ? camera->fieldOfView : kDefaultFieldOfView;
  return {glm::inverse(PhoneRotation()), position_, std::tan(glm::radians(fieldOfView) * 0.5f),
          camera ? camera->Aspect() : kDefaultAspect};
}

// Tests only distance and the view's four sides; furniture in between hides nothing. At 60 degrees
// and the default aspect, a point 2 m ahead is seen up to about 1.15 m above or below the axis and
// 0.65 m to either side.
bool SimulatedTracking::Sight::Sees(Vector3 point) const {
  const Vector3 local = toPhone * (point - position);
  if (local.z < 0.1f || glm::length(local) > kSightDistance) return false;
  return std::abs(local.y) < local.z * tanHalf && std::abs(local.x) < local.z * tanHalf * aspect;
}

void SimulatedTracking::Detect(float seconds, const Sight& sight, device::PlanesChanged& changes) {
  for (Surface& surface : surfaces_) {
    const SimulatedRoom::Patch& patch = room_.Patches()[static_cast<std::size_t>(surface.patch)];
    // A surface is seen from its top only: the floor from above, the table top from above it.
    if (position_.y <= patch.centre.y + 0.05f) continue;
    // Counted afresh each frame. A surface passed over above keeps its times as they were, neither
    // building nor fading.
    int inView = 0, known = 0;
    for (int row = 0; row < surface.rows; ++row) {
      for (int column = 0; column < surface.columns; ++column) {
        float& seen = surface.seen[CellIndex(row, column, surface.columns)];
        // Once the surface is found only the number of known cells counts, and a known cell stays known: it is
        // not looked at again.
        const bool settled = surface.plane && seen >= kKnownAfter;
        if (!settled && sight.Sees(CellCentre(surface, column, row))) {
          // A cell's time only adds up and never fades, unlike `lookedAt`, so a cell may become
          // known over several looks.
          seen += seconds;
          ++inView;
        }
        if (seen >= kKnownAfter) ++known;
      }
    }
    // Looking at a surface builds up, looking away lets it fade: a glance now and then finds nothing.
    surface.lookedAt = inView >= kCellsToNotice ? surface.lookedAt + seconds : std::max(0.0f, surface.lookedAt - seconds);
    surface.sinceUpdate += seconds;
    if (!surface.plane) {
      // Both are needed: a sweeping view can last long enough without any three cells having been
      // seen for 0.4 s each.
      if (surface.lookedAt < kTimeToFind || known < kCellsToNotice) continue;
      // Ids start at 1, so 0 can mean not found. They go on counting after a reset, so a surface
      // found again gets a new id.
      surface.plane = nextPlane_++;
      surface.knownCells = known;
      surface.sinceUpdate = 0;
      planes_.push_back(Outline(surface, surface.plane));
      changes.added.push_back(planes_.back());
    } else if (known > surface.knownCells && surface.sinceUpdate >= kOutlineInterval) {
      // `knownCells` moves only when an outline is sent, so growth that comes within the interval
      // is not lost but goes out with the next one.
      surface.knownCells = known;
      surface.sinceUpdate = 0;
      for (TrackedPlane& plane : planes_) {
        if (plane.id != surface.plane) continue;
        // Replaced in place, so the plane keeps its id and its position in `planes_`.
        plane = Outline(surface, surface.plane);
        changes.updated.push_back(plane);
      }
    }
  }
}

// Wraps the known cells in one convex outline, which also covers unknown cells lying between them.
// Callers make sure that some cell is known; with none, the bounds below would stay at their
// starting values.
TrackedPlane SimulatedTracking::Outline(const Surface& surface, PlaneId id) const {
  const SimulatedRoom::Patch& patch = room_.Patches()[static_cast<std::size_t>(surface.patch)];
  // Horizontal patches run along x and z, so that the plane's own axes are tracking space's.
  const Vector2 half{glm::length(patch.halfU), glm::length(patch.halfV)};
  const Vector2 cell = half * 2.0f / Vector2(static_cast<float>(surface.columns), static_cast<float>(surface.rows));
  std::vector<Vector2> corners;
  for (int row = 0; row < surface.rows; ++row) {
    for (int column = 0; column < surface.columns; ++column) {
      if (surface.seen[CellIndex(row, column, surface.columns)] < kKnownAfter) continue;
      const Vector2 low = -half + cell * Vector2(static_cast<float>(column), static_cast<float>(row));
      // All four corners, so that the outline reaches the cells' edges and not just their centres.
      for (Vector2 corner : {low, low + Vector2{cell.x, 0}, low + cell, low + Vector2{0, cell.y}}) corners.push_back(corner);
    }
  }
  std::vector<Vector2> hull = Hull(std::move(corners));
  Vector2 low{1e9f}, high{-1e9f};
  for (const Vector2& point : hull) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The plane's centre is the middle of the outline's bounding box, so it shifts as the plane
  // grows. The boundary is stored relative to it: cells from x = -2.5 to -1.5 give a middle of -2
  // and a boundary from -0.5 to 0.5.
  const Vector2 middle = (low + high) * 0.5f;
  for (Vector2& point : hull) point -= middle;
  TrackedPlane plane;
  plane.id = id;
  plane.alignment = device::PlaneAlignment::HorizontalUp;
  plane.centre = patch.centre + Vector3{middle.x, 0, middle.y};
  plane.boundary = std::move(hull);
  plane.extents = high - low;
  return plane;
}

void SimulatedTracking::UpdatePoints(const Sight& sight) {
  device::PointCloud& cloud = clouds_.front();
  cloud.points.clear();
  cloud.confidence.clear();
  // Each point drops out now and then, at its own moments, and trembles by a millimetre or two: a tracker's
  // points are never quite still.
  const std::uint32_t moment = static_cast<std::uint32_t>(frame_ / 6);
  for (const Feature& feature : features_) {
    if (!sight.Sees(feature.position)) continue;
    // `moment` changes every sixth frame, so a point holds its offset, or stays away, for six
    // frames at a time.
    const std::uint32_t flicker = Hash(feature.key + moment * 0x632BE5ABu);
    // Leaves out about 18 points in 100.
    if (flicker % 100 < 18) continue;
    // Up to 2 mm either way on each axis.
    const Vector3 tremble = Vector3{Unit(flicker), Unit(flicker + 1), Unit(flicker + 2)} * 0.004f - 0.002f;
    cloud.points.push_back(feature.position + tremble);
    // From 0.5 to 1, at the same index as its point.
    cloud.confidence.push_back(0.5f + 0.5f * Unit(flicker + 3));
  }
}

// With null `changes` the planes go without being reported. The feature points themselves stay, as
// they belong to the room.
void SimulatedTracking::ForgetEverything(device::PlanesChanged* changes) {
  if (changes) changes->removed.insert(changes->removed.end(), planes_.begin(), planes_.end());
  planes_.clear();
  for (Surface& surface : surfaces_) {
    std::fill(surface.seen.begin(), surface.seen.end(), 0.0f);
    surface.lookedAt = surface.sinceUpdate = 0;
    surface.plane = 0;
    surface.knownCells = 0;
  }
  clouds_.front().points.clear();
  clouds_.front().confidence.clear();
}

void SimulatedTracking::SetRig(engine::SceneObject& origin, engine::Camera& camera) {
  engine::SceneObject* offset = camera.Owner().Parent();
  // The object in between is required because `MakeContentAppearAt` moves it separately from the
  // origin. On failure the former rig stays in use.
  if (!offset || offset->Parent() != &origin) {
    engine::Log::Error("tracking: the camera {} is not a grandchild of the origin {}", camera.Owner().Path(), origin.Path());
    return;
  }
  origin_ = &origin;
  camera_ = &camera;
  if (engine::Engine::Running()) {
    // A new rig gets a new cloud object under its own offset, where local space is tracking space;
    // the old one would otherwise be left behind.
    if (engine::SceneObject* old = cloudObject_.Get()) engine::Engine::Current().Destroy(old);
    cloudObject_ = engine::Engine::Current().CreateObject("PointCloud", offset);
    clouds_.front().object = cloudObject_;
  }
  // The new camera takes the phone's pose at once instead of waiting for the next `Update`.
  if (state_ == device::TrackingState::Tracking) {
    camera.Owner().localPosition = position_;
    camera.Owner().localRotation = PhoneRotation();
  }
}

// Half a rig counts as none: if the game destroyed either object, both getters return null.
engine::Camera* SimulatedTracking::RigCamera() const { return origin_ ? camera_.Get() : nullptr; }
engine::SceneObject* SimulatedTracking::RigOrigin() const { return camera_ ? origin_.Get() : nullptr; }

engine::SceneObject* SimulatedTracking::Offset() const {
  engine::Camera* camera = RigCamera();
  return camera ? camera->Owner().Parent() : nullptr;
}

void SimulatedTracking::Start() {
  // Starting a running session changes nothing; `Initialising` lasts until the next `Update`.
  if (state_ == device::TrackingState::Stopped) state_ = device::TrackingState::Initialising;
}

void SimulatedTracking::Stop() { state_ = device::TrackingState::Stopped; }

void SimulatedTracking::Reset() {
  // The removals are told with the next frame's notification, like every other change.
  device::PlanesChanged changes;
  ForgetEverything(&changes);
  // Appended, since several resets can come before the next notification.
  pendingRemoved_.insert(pendingRemoved_.end(), changes.removed.begin(), changes.removed.end());
  if (state_ == device::TrackingState::Tracking) state_ = device::TrackingState::Initialising;
}

// Without a rig, tracking space is taken to be the world.
Vector3 SimulatedTracking::ToWorld(Vector3 trackingPoint) const {
  const engine::SceneObject* offset = Offset();
  return offset ? offset->TransformPoint(trackingPoint) : trackingPoint;
}

// Finds the planes in tracking space but reports places and distances in the world. From 1.2 m
// above the floor along (0, -0.6, 0.8), `facing` is -0.6 and the fraction -1.2 / -0.6 = 2, a hit 2
// m away. Planes are hit from below as well.
bool SimulatedTracking::Raycast(Vector3 origin, Vector3 direction, std::vector<device::TrackingHit>& hits) const {
  hits.clear();
  const engine::SceneObject* offset = Offset();
  const Vector3 from = offset ? offset->InverseTransformPoint(origin) : origin;
  // Both ends of the ray are mapped and the result is not normalised, or `fraction` would not fit
  // the world ray under a scaled rig.
  const Vector3 along = (offset ? offset->InverseTransformPoint(origin + direction) : origin + direction) - from;
  const Quaternion spaceRotation = offset ? offset->Rotation() : Quaternion{1, 0, 0, 0};
  const float length = glm::length(direction);
  for (const TrackedPlane& plane : planes_) {
    // The same fraction of the ray in both spaces, since the rig's map is affine.
    const Vector3 normal = plane.rotation * Vector3{0, 1, 0};
    const float facing = glm::dot(normal, along);
    // A ray along the plane never meets it; a zero direction ends here too.
    if (std::abs(facing) < 1e-9f) continue;
    const float fraction = glm::dot(normal, plane.centre - from) / facing;
    if (fraction < 0) continue;
    const Vector3 local = glm::inverse(plane.rotation) * (from + along * fraction - plane.centre);
    // The boundary is relative to the plane's centre, with z as its second coordinate.
    if (!InsideConvex(plane.boundary, {local.x, local.z})) continue;
    hits.push_back({origin + direction * fraction, spaceRotation * plane.rotation, fraction * length, plane.id});
  }
  // Nearest first, ties in the order found; by insertion, since a sort could allocate.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    for (std::size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
  }
  return !hits.empty();
}

bool SimulatedTracking::Raycast(Vector2 screenPoint, std::vector<device::TrackingHit>& hits) const {
  const engine::Camera* camera = RigCamera();
  if (!camera) {
    hits.clear();
    return false;
  }
  const Vector3 eye = camera->Owner().Position();
  // The point at depth 1 only gives the direction; its length need not be 1.
  return Raycast(eye, camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1}) - eye, hits);
}

// The content stays where it is; the rig moves around it. `position` is a world place as the rig
// stands before the call.
void SimulatedTracking::MakeContentAppearAt(engine::SceneObject& content, Vector3 position, Quaternion rotation) {
  engine::SceneObject* origin = RigOrigin();
  engine::SceneObject* offset = Offset();
  if (!origin || !offset) {
    engine::Log::Warning("tracking: content cannot be shown at a place before the rig is set");
    return;
  }
  // What the camera sees at `position` is brought to the origin by the offset, then to the content by the
  // origin, which is then turned about itself (and so about the content).
  offset->SetPosition(offset->Position() + (origin->Position() - position));
  // The offset hangs below the origin and comes along, so the chosen place lands on the content.
  origin->SetPosition(content.Position());
  // Turning the rig one way shows the content turned the other: for a `rotation` of 90 degrees and
  // unturned content, the origin turns by -90. This replaces its earlier rotation.
  origin->SetRotation(glm::inverse(rotation) * content.Rotation());
}

void SimulatedTracking::DrawPicture(engine::Camera& camera, engine::QuadBatch& batch) const {
  if (&camera != RigCamera() || state_ == device::TrackingState::Stopped) return;
  // Inside a walk-in world the camera clears to that world's sky, which takes the place of the room.
  if (camera.clearMode == engine::ClearMode::Skybox) return;
  const engine::SceneObject* offset = Offset();
  // Through the rig and back: tracking space to the camera's own space, whatever the origin's scale.
  const glm::mat4 trackingToCamera = glm::inverse(WorldMatrix(camera.Owner())) * WorldMatrix(*offset);
  room_.Draw(batch, trackingToCamera, camera.fieldOfView, camera.Aspect());

  // The cloud object serves as a switch: deactivating it hides the dots, which are drawn from
  // `clouds_`.
  const engine::SceneObject* dots = cloudObject_.Get();
  if (!dots || !dots->ActiveInHierarchy()) return;
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  // After division by depth, this brings the edges of the view to -1 and 1.
  const Vector2 scale{1.0f / (tanHalf * camera.Aspect()), 1.0f / tanHalf};
  // Half a dot's side. The screen spans 2 units, so 3 / 540 on a width of 540 is 1.5 pixels,
  // making dots 3 pixels wide.
  const Vector2 size = Vector2{3.0f / static_cast<float>(camera.PixelWidth()), 3.0f / static_cast<float>(camera.PixelHeight())};
  // The corners are already in screen units, so no further transform is wanted.
  batch.Begin(glm::mat4(1));
  constexpr Vector2 kNoUv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  for (const Vector3& point : clouds_.front().points) {
    const Vector3 view = Vector3(trackingToCamera * glm::vec4(point, 1));
    // Keeps points behind the camera, or almost at it, out of the division below.
    if (view.z < 0.05f) continue;
    const Vector2 at = Vector2(view) / view.z * scale;
    const Vector2 corners[4] = {at - size, at + Vector2{size.x, -size.y}, at + size, at + Vector2{-size.x, size.y}};
    batch.Add(corners, kNoUv, engine::Color{1.0f, 0.95f, 0.55f, 0.9f});
  }
  batch.Flush();
}

}  // namespace desktop
