#include "desktop/simulated_tracking.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using device::PlanesChanged;
using device::TrackingHit;
using engine::Key;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

/// Keeps every plane notification.
class PlaneLog : public engine::Object {
 public:
  void Heard(const PlanesChanged& changes) { heard.push_back(changes); }
  int Added() const {
    int count = 0;
    for (const PlanesChanged& changes : heard) count += static_cast<int>(changes.added.size());
    return count;
  }
  std::vector<PlanesChanged> heard;
};

/// A rig origin > offset > camera in a running engine, and a tracker stepped by hand with held keys.
class TrackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterRenderTypes();
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Origin", "children": [{"name": "Offset", "children": [
        {"name": "Camera", "components": [{"$type": "Camera", "fieldOfView": 60}]}]}]},
      {"name": "Content", "position": [4, 0, 6], "rotation": [20, 30, 0]}
    ]})");
    game.Start();
    game.Load("start");
    origin = game.FindObject("Origin");
    camera = game.Find<engine::Camera>("Origin/Offset/Camera");
    log = game.Engine().objects.Add(std::make_unique<PlaneLog>());
    tracking.planesChanged.Add({log, &PlaneLog::Heard});
    tracking.SetRig(*origin, *camera);
  }

  /// Steps `seconds` with `keys` held.
  void Hold(std::initializer_list<Key> keys, float seconds) {
    for (Key key : keys) input.SetKey(key, true);
    Run(seconds);
    for (Key key : keys) input.SetKey(key, false);
    input.BeginFrame();
  }
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
      input.BeginFrame();
      tracking.Update(input, kFrame);
    }
  }
  /// Seconds until the first plane is added, at most `limit`.
  float UntilAdded(float limit) {
    const int before = log->Added();
    float waited = 0;
    while (log->Added() == before && waited < limit) {
      Run(kFrame);
      waited += kFrame;
    }
    return waited;
  }

  testing_support::TestGame game;
  engine::Input input;
  desktop::SimulatedTracking tracking{3};
  engine::SceneObject* origin = nullptr;
  engine::Camera* camera = nullptr;
  PlaneLog* log = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TrackingTest, ThePhoneWalksAndTurnsByTheKeysTheSameWayEveryTimeAndStaysInTheRoom) {
  const Vector3 start = tracking.PhonePosition();
  EXPECT_FLOAT_EQ(start.y, desktop::SimulatedTracking::kStartHeight);
  EXPECT_GT(tracking.Pitch(), 0);  // looking down at the floor
  // Not started: the phone moves in the hand, but tracking writes nothing.
  Hold({Key::Forward}, 1);
  ExpectNear(tracking.PhonePosition(), start + Vector3{0, 0, desktop::SimulatedTracking::kWalkSpeed});
  ExpectNear(camera->Owner().localPosition, Vector3(0));

  tracking.Start();
  Hold({Key::TurnRight}, 1);
  EXPECT_NEAR(tracking.Yaw(), desktop::SimulatedTracking::kTurnSpeed, 0.01f);
  // Walking follows the heading but not the tilt; Q lowers the phone.
  const Vector3 before = tracking.PhonePosition();
  Hold({Key::Forward, Key::Down}, 0.5f);
  const float radians = glm::radians(desktop::SimulatedTracking::kTurnSpeed), step = desktop::SimulatedTracking::kWalkSpeed / 2;
  ExpectNear(tracking.PhonePosition(),
             before + Vector3{std::sin(radians) * step, -desktop::SimulatedTracking::kRaiseSpeed / 2, std::cos(radians) * step});
  ExpectNear(camera->Owner().localPosition, tracking.PhonePosition());
  EXPECT_LT(glm::distance(camera->Owner().Forward(), tracking.PhoneRotation() * Vector3{0, 0, 1}), 1e-4f);

  // A second phone held the same way ends in the same place.
  desktop::SimulatedTracking twin{99};
  engine::Input same;
  const std::pair<std::vector<Key>, int> steps[] = {
      {{Key::Forward}, 60}, {{Key::TurnRight}, 60}, {{Key::Forward, Key::Down}, 30}};
  for (const auto& [keys, frames] : steps) {
    for (Key key : keys) same.SetKey(key, true);
    for (int frame = 0; frame < frames; ++frame) {
      same.BeginFrame();
      twin.Update(same, kFrame);
    }
    for (Key key : keys) same.SetKey(key, false);
  }
  EXPECT_EQ(twin.PhonePosition(), tracking.PhonePosition());
  EXPECT_EQ(twin.Yaw(), tracking.Yaw());

  // Walls and the floor stop it.
  Hold({Key::Forward, Key::Right, Key::Down}, 8);
  const Vector3 stopped = tracking.PhonePosition();
  EXPECT_LT(stopped.x, desktop::SimulatedRoom::kHalfWidth);
  EXPECT_LT(stopped.z, desktop::SimulatedRoom::kHalfDepth);
  EXPECT_FLOAT_EQ(stopped.y, desktop::SimulatedTracking::kMinimumHeight);
}

TEST_F(TrackingTest, TheFloorIsFoundAfterAboutASecondOfLookingAtItAndGrowsAsMoreIsSeen) {
  // Looking at the ceiling finds nothing, however long; neither does a session that is not started.
  Run(3);
  EXPECT_TRUE(log->heard.empty());
  tracking.Start();
  tracking.PlacePhone(tracking.PhonePosition(), 0, -80);
  Run(3);
  EXPECT_TRUE(log->heard.empty());
  EXPECT_TRUE(tracking.Planes().empty());
  // Glances at the floor do not add up to a find.
  for (int glance = 0; glance < 4; ++glance) {
    tracking.PlacePhone(tracking.PhonePosition(), 0, desktop::SimulatedTracking::kStartPitch);
    Run(0.5f);
    tracking.PlacePhone(tracking.PhonePosition(), 0, -80);
    Run(0.6f);
  }
  EXPECT_TRUE(log->heard.empty());

  // Looking at the floor: found after about a second.
  tracking.PlacePhone(tracking.PhonePosition(), 0, desktop::SimulatedTracking::kStartPitch);
  const float waited = UntilAdded(3);
  EXPECT_GT(waited, 0.85f);
  EXPECT_LT(waited, 1.3f);
  // The floor first; the corner of the table in view may come with it.
  ASSERT_EQ(log->heard.size(), 1u);
  ASSERT_GE(log->heard[0].added.size(), 1u);
  const device::TrackedPlane floor = log->heard[0].added[0];
  EXPECT_NE(floor.id, 0u);
  EXPECT_EQ(floor.alignment, device::PlaneAlignment::HorizontalUp);
  EXPECT_FLOAT_EQ(floor.centre.y, 0);
  EXPECT_GE(floor.boundary.size(), 3u);
  // Its outline covers what was seen: ahead of the phone, not behind it.
  EXPECT_GT(floor.centre.z, tracking.PhonePosition().z);

  // Turning round shows more of the floor: updates of the same plane with a larger outline, no second floor.
  Hold({Key::TurnLeft}, 2.5f);
  Run(1);
  const device::TrackedPlane& grown = tracking.Planes().front();
  EXPECT_EQ(grown.id, floor.id);
  EXPECT_GT(grown.extents.x * grown.extents.y, floor.extents.x * floor.extents.y * 1.2f);
  int updates = 0;
  for (const PlanesChanged& changes : log->heard) {
    for (const device::TrackedPlane& plane : changes.updated) updates += plane.id == floor.id;
  }
  EXPECT_GE(updates, 2);
  EXPECT_LE(updates, 20);  // not every frame

  // The table top in front of the sofa is a plane of its own, at its height.
  tracking.PlacePhone({desktop::SimulatedRoom::kTableX + 0.8f, 1.2f, desktop::SimulatedRoom::kTableZ - 0.6f}, -55, 45);
  Run(2);
  ASSERT_EQ(tracking.Planes().size(), 2u);
  EXPECT_NEAR(tracking.Planes()[1].centre.y, desktop::SimulatedRoom::kTableHeight, 1e-4f);
  EXPECT_LT(tracking.Planes()[1].extents.x, 0.81f);
}

TEST_F(TrackingTest, RaysHitPlanesInsideTheirOutlinesOnlyNearestFirstIntoTheCallersList) {
  std::vector<TrackingHit> hits;
  hits.reserve(8);
  tracking.Start();
  Run(kFrame);
  // Nothing found yet: a ray down misses.
  EXPECT_FALSE(tracking.Raycast(camera->Owner().Position(), {0, -1, 0.5f}, hits));
  UntilAdded(3);

  // The middle of the screen meets the floor where the phone looks; the rig moved, the hit moves with it.
  origin->localPosition = {10, 2, 0};
  const Vector3 eye = camera->Owner().Position();
  ASSERT_TRUE(tracking.Raycast(Vector2{270, 480}, hits));
  const TrackingHit hit = hits[0];
  EXPECT_NEAR(hit.position.y, 2, 1e-4f);
  EXPECT_NEAR(hit.distance, glm::distance(hit.position, eye), 1e-3f);
  const float pitch = glm::radians(tracking.Pitch());
  EXPECT_NEAR(hit.distance, tracking.PhonePosition().y / std::sin(pitch), 1e-3f);
  EXPECT_EQ(hit.plane, tracking.Planes().front().id);
  EXPECT_LT(glm::distance(hit.rotation * Vector3{0, 1, 0}, Vector3{0, 1, 0}), 1e-5f);
  // The direction's length does not matter; the distance is along it in world units.
  ASSERT_TRUE(tracking.Raycast(eye, camera->Owner().Forward() * 0.01f, hits));
  EXPECT_NEAR(hits[0].distance, hit.distance, 1e-3f);

  // Outside the outline (straight down, behind what was seen), up into the air, or backwards: no hit.
  EXPECT_FALSE(tracking.Raycast(eye, {0, -1, -0.3f}, hits));
  EXPECT_FALSE(tracking.Raycast(eye, {0, 1, 1}, hits));
  EXPECT_FALSE(tracking.Raycast(hit.position + Vector3{0, 1, 0}, {0, 1, 0}, hits));
  EXPECT_TRUE(hits.empty());
  EXPECT_GE(hits.capacity(), 8u);

  // Over the table, once both are found: the table top first, then the floor under it.
  origin->localPosition = {0, 0, 0};
  tracking.PlacePhone({desktop::SimulatedRoom::kTableX + 0.8f, 1.2f, desktop::SimulatedRoom::kTableZ - 0.6f}, -55, 45);
  Run(2);
  tracking.PlacePhone({desktop::SimulatedRoom::kTableX, 1.2f, desktop::SimulatedRoom::kTableZ - 1.2f}, 0, 45);
  Run(2);
  const Vector3 above{desktop::SimulatedRoom::kTableX, 2, desktop::SimulatedRoom::kTableZ};
  ASSERT_TRUE(tracking.Raycast(above, {0, -1, 0}, hits));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 2 - desktop::SimulatedRoom::kTableHeight, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 2, 1e-4f);
}

TEST_F(TrackingTest, ContentShownAtAFloorHitStaysOnThatSpotOfTheRoomWhileThePhoneWalksAroundIt) {
  tracking.Start();
  UntilAdded(3);
  std::vector<TrackingHit> hits;
  ASSERT_TRUE(tracking.Raycast(Vector2{270, 480}, hits));
  // The spot of the room that was hit, in tracking space.
  const Vector3 spot = camera->Owner().Parent()->InverseTransformPoint(hits[0].position);
  engine::SceneObject* content = game.FindObject("Content");
  const Vector3 contentAt = content->Position();
  const engine::Quaternion contentRotation = content->Rotation();

  tracking.MakeContentAppearAt(*content, hits[0].position, engine::maths::Euler({0, 90, 0}));
  // The content did not move; the rig did, and the origin ends on it.
  ExpectNear(content->Position(), contentAt);
  ExpectNear(origin->Position(), contentAt);
  ExpectNear(tracking.ToWorld(spot), contentAt);
  // The room's x axis now points along the content's rotation less the 90 degrees asked for.
  const Vector3 roomX = tracking.ToWorld(spot + Vector3{1, 0, 0}) - contentAt;
  const engine::Quaternion expected = glm::inverse(engine::maths::Euler({0, 90, 0})) * contentRotation;
  ExpectNear(roomX, expected * Vector3{1, 0, 0});
  ExpectNear(tracking.ToWorld(spot + Vector3{0, 1, 0}) - contentAt, expected * Vector3{0, 1, 0});

  // The game then scales and turns the origin about the content: content shows smaller, still on the spot.
  origin->localScale = Vector3(40);
  origin->SetRotation(origin->Rotation() * engine::maths::Euler({0, 25, 0}));
  ExpectNear(tracking.ToWorld(spot), contentAt, 1e-2f);

  // Walking round the spot, the content keeps its place in the camera's view of the room.
  for (Key key : {Key::Left, Key::Forward, Key::Right, Key::Backward, Key::TurnLeft}) {
    Hold({key}, 0.7f);
    const Vector3 seenContent = camera->Owner().InverseTransformPoint(content->Position());
    const Vector3 seenSpot = camera->Owner().InverseTransformPoint(tracking.ToWorld(spot));
    ExpectNear(seenContent, seenSpot, 1e-3f);
    // In the camera's own metres, the spot is where the room has it.
    ExpectNear(seenSpot, glm::inverse(tracking.PhoneRotation()) * (spot - tracking.PhonePosition()), 1e-3f);
  }
  // Rays still find the floor at the content, 40 times as far away in world units.
  const Vector3 eye = camera->Owner().Position();
  ASSERT_TRUE(tracking.Raycast(eye, content->Position() - eye, hits));
  ExpectNear(hits[0].position, content->Position(), 0.05f);
}

TEST_F(TrackingTest, AResetRemovesThePlanesAndReportsThemAddedAgainAsTheyAreFoundAgain) {
  tracking.Start();
  Run(2);
  const std::size_t found = tracking.Planes().size();
  ASSERT_GE(found, 1u);
  const device::PlaneId first = tracking.Planes().front().id;
  log->heard.clear();

  tracking.Reset();
  EXPECT_TRUE(tracking.Planes().empty());
  EXPECT_TRUE(log->heard.empty());  // told in the next frame, as every change is
  Run(kFrame);
  ASSERT_FALSE(log->heard.empty());
  ASSERT_EQ(log->heard[0].removed.size(), found);
  EXPECT_EQ(log->heard[0].removed[0].id, first);
  EXPECT_TRUE(log->heard[0].added.empty());

  const float waited = UntilAdded(3);
  EXPECT_GT(waited, 0.8f);
  ASSERT_FALSE(tracking.Planes().empty());
  EXPECT_GT(tracking.Planes().front().id, first);

  // Stopped, it finds nothing and says nothing, then carries on where it was.
  tracking.Stop();
  tracking.Reset();
  log->heard.clear();
  Run(3);
  EXPECT_TRUE(log->heard.empty());
  EXPECT_EQ(tracking.State(), device::TrackingState::Stopped);
  tracking.Start();
  EXPECT_EQ(tracking.State(), device::TrackingState::Initialising);
  EXPECT_LT(UntilAdded(3), 1.3f);
  EXPECT_EQ(tracking.State(), device::TrackingState::Tracking);
}

TEST_F(TrackingTest, PointsSitOnTheSurfacesInViewAFewHundredFlickeringAndTheSameForASeed) {
  tracking.Start();
  Run(0.5f);
  const device::PointCloud& cloud = tracking.PointClouds().front();
  EXPECT_GT(cloud.points.size(), 100u);
  EXPECT_LT(cloud.points.size(), 1000u);
  EXPECT_EQ(cloud.points.size(), cloud.confidence.size());
  ASSERT_TRUE(cloud.object);
  EXPECT_EQ(cloud.object->Parent(), camera->Owner().Parent());  // not a second child of the origin
  for (const Vector3& point : cloud.points) EXPECT_TRUE(desktop::SimulatedRoom::Inside(point, -0.01f));

  const std::vector<Vector3> now = cloud.points;
  Run(0.2f);
  EXPECT_NE(cloud.points, now);
  const std::size_t shared = [&] {
    std::size_t near = 0;
    for (const Vector3& point : cloud.points) {
      for (const Vector3& earlier : now) near += glm::distance(point, earlier) < 0.008f;
    }
    return near;
  }();
  EXPECT_GT(shared, now.size() / 2);  // a flicker, not a new cloud

  desktop::SimulatedTracking same{3}, other{4};
  engine::Input idle;
  same.Start();
  other.Start();
  for (int frame = 0; frame < 42; ++frame) {
    same.Update(idle, kFrame);
    other.Update(idle, kFrame);
  }
  EXPECT_EQ(same.PointClouds().front().points, cloud.points);
  EXPECT_NE(other.PointClouds().front().points, cloud.points);
}

}  // namespace
