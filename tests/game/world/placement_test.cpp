/*
 * Checks how the game finds a floor, puts an environment's pointer on it and turns a tap into a
 * request to show the board or the camp. Tracking is replaced by a fake whose planes and hits the
 * tests set, so no device is needed. The fixture writes the assets, the pointer templates and the
 * rig scene, installs the fake before the load and hands it the rig afterwards. The tests raise
 * events or plane notices and then read the recorded state requests and sounds, the fake's own
 * records and the positions in the rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "device/tracking.h"
#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/input/input_game_events.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"
#include "game/world/placement/ar_hud_manager.h"
#include "game/world/placement/area_pointer_hud.h"
#include "game/world/placement/hide_trackables.h"
#include "game/world/placement/pose_on_plane.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using nelva::GameState;

/// Tracking whose planes, hits and clouds the test sets; it only counts resets and starts, and records where
/// content was asked to appear (it leaves the rig alone).
class FakeTracking : public device::Tracking {
 public:
  void SetRig(SceneObject& origin, engine::Camera& camera) override {
    origin_ = &origin;
    camera_ = &camera;
  }
  engine::Camera* RigCamera() const override { return camera_.Get(); }
  SceneObject* RigOrigin() const override { return origin_.Get(); }
  void Start() override { ++starts; }
  void Stop() override {}
  void Reset() override { ++resets; }
  // Full tracking is reported whether or not Start was called, so no test has to bring a session
  // up first.
  device::TrackingState State() const override { return device::TrackingState::Tracking; }
  // The list stays empty: planes reach the game through the `planesChanged` notice that `Added`
  // sends.
  const std::vector<device::TrackedPlane>& Planes() const override { return planes_; }
  Vector3 PlaneCentre(const device::TrackedPlane& plane) const override { return plane.centre; }
  // Tracking space and world space are the same here, so the coordinates written in the tests are
  // world coordinates, whatever the rig does.
  Vector3 ToWorld(Vector3 point) const override { return point; }
  const std::vector<device::PointCloud>& PointClouds() const override { return clouds; }
  // Ignores the ray and answers with `nextHits` in the order the test gave them, unsorted, so
  // picking the nearest is left to the caller. The list is cleared and refilled in place, which
  // keeps its storage; the pointer test compares the address of that storage. The result is false
  // when there are no hits.
  bool Raycast(Vector3, Vector3, std::vector<device::TrackingHit>& hits) const override {
    hits.clear();
    hits.insert(hits.end(), nextHits.begin(), nextHits.end());
    return !hits.empty();
  }
  bool Raycast(engine::Vector2, std::vector<device::TrackingHit>& hits) const override { return Raycast({}, {}, hits); }
  // Nothing is moved, so a later change of position in the rig or the content comes from the
  // game's own code.
  void MakeContentAppearAt(SceneObject& content, Vector3 position, engine::Quaternion rotation) override {
    appeared.emplace_back(&content, position, rotation);
  }

  // Sends a single notice that holds all the centres, as if the planes were found at the same
  // moment. They share one id, so the tests tell them apart by their centre.
  void Added(std::vector<Vector3> centres) {
    device::PlanesChanged changes;
    for (Vector3 centre : centres) changes.added.push_back({.id = 1, .centre = centre});
    planesChanged(changes);
  }

  int starts = 0, resets = 0;
  std::vector<device::TrackingHit> nextHits;
  std::vector<device::PointCloud> clouds;
  std::vector<std::tuple<SceneObject*, Vector3, engine::Quaternion>> appeared;

 private:
  Ref<SceneObject> origin_;
  Ref<engine::Camera> camera_;
  std::vector<device::TrackedPlane> planes_;
};

// Stores the arguments of each raise as one tuple, so a test can check the number of raises and
// compare a whole raise at once.
template <class... A>
struct Heard : nelva::IGameEventRegisterT<A...> {
  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override { raised.emplace_back(args...); }
  std::vector<std::tuple<A...>> raised;
};

// Builds a pointer template with one component. `AreaPointerHUD`, `Paris` and `ShowBoard` give an
// object called ParisAreaPointerHUD that asks for ShowBoard when it is tapped. `extra` follows the
// last field directly, so it has to begin with a comma.
std::string Pointer(const char* type, const char* environment, const char* state, const char* extra = "") {
  return std::string(R"({"name": ")") + environment + type + R"(", "components": [{"$type": ")" + type +
         R"(", "OnTapRegistered": {"_Event": "Tapped"}, "OnEnqueuedGameStateChangeRequest": "Request",
         "backgroundsConfig": "Backgrounds", "environment": ")" +
         environment + R"(", "state": ")" + state + "\"" + extra + "}]}";
}

// The rig: Origin > Offset (half a metre to the right) > Camera, 1.2 m up, looking along +z. The pointer host sits
// under its content root.
constexpr const char* kScene = R"({"objects": [
  {"name": "Origin", "children": [{"name": "Offset", "position": [0.5, 0, 0], "children": [
    {"name": "Camera", "position": [0, 1.2, 0], "components": [{"$type": "Engine.Camera", "isMain": true}]}]}]},
  {"name": "Content"},
  {"name": "Plane", "components": [{"$type": "PoseOnPlane", "OnEnqueuedGameStateChangeRequest": "Request",
    "OnGameStateInitialized": {"_Event": "Initialised"}, "ArContent": "Content", "trackingPlanes": "Searching",
    "nextState": "Found"}]},
  {"name": "PointerRoot", "children": [{"name": "Host", "components": [{"$type": "ARHUDManager",
    "OnEnvironmentChosen": {"_Event": "Chosen"}, "OnActivateHUD": {"_Event": "Activate"},
    "OnEnablePortalHUD": {"_Event": "UsePortal"}, "OnEnableArenaHUD": {"_Event": "UseArena"},
    "OnBoardChosen": {"_Event": "Board"}, "OnCampChosen": {"_Event": "Camp"},
    "OnPressedCampFromBoard": {"_Event": "CampFromBoard"}, "arOrigin": "Origin"}]}]},
  {"name": "Points", "components": [{"$type": "HideTrackables"}]},
  {"name": "Cloud"}]})";

class PlacementTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // Each environment names its two templates by path, and the loop below writes those files:
    // "pointers/paris_board" is "templates/pointers/paris_board.json". A changed name has to
    // change in both places.
    game.Write("assets/placement.json", R"([
      {"$type": "GameState", "$name": "Searching"}, {"$type": "GameState", "$name": "Found"},
      {"$type": "GameState", "$name": "ShowBoard"}, {"$type": "GameState", "$name": "ShowCamp"},
      {"$type": "GameStateBooleanGameEvent", "$name": "Request"}, {"$type": "GameStateGameEvent", "$name": "Initialised"},
      {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"}, {"$type": "BoolGameEvent", "$name": "Activate"},
      {"$type": "BoolGameEvent", "$name": "UsePortal"}, {"$type": "BoolGameEvent", "$name": "UseArena"},
      {"$type": "GameEvent", "$name": "Board"}, {"$type": "GameEvent", "$name": "Camp"},
      {"$type": "GameEvent", "$name": "CampFromBoard"}, {"$type": "Vector2BoolGameEvent", "$name": "Tapped"},
      {"$type": "SendSoundEventGameEvent", "$name": "PlaySound"}, {"$type": "SoundEvent", "$name": "Whoosh"},
      {"$type": "BackgroundsConfig", "$name": "Backgrounds", "environment": ["Paris", "Rome"]},
      {"$type": "EnvironmentGameItem", "$name": "Paris", "name": "paris",
       "arenaHUDTemplate": "pointers/paris_board", "portalHUDTemplate": "pointers/paris_portal"},
      {"$type": "EnvironmentGameItem", "$name": "Rome", "name": "rome",
       "arenaHUDTemplate": "pointers/rome_board", "portalHUDTemplate": "pointers/rome_portal"}])");
    for (const char* environment : {"Paris", "Rome"}) {
      // `environment` is a character pointer, so one side is made a string; comparing two pointers
      // would compare addresses instead of text.
      const std::string lower = environment == std::string("Paris") ? "paris" : "rome";
      game.Write("templates/pointers/" + lower + "_board.json", Pointer("AreaPointerHUD", environment, "ShowBoard"));
      // Only the portal pointers get a sound. This lets a test see that a tap on the board's
      // pointer requests its state and leaves the list of sounds unchanged.
      game.Write(
          "templates/pointers/" + lower + "_portal.json",
          Pointer("PortalHUD", environment, "ShowCamp", R"(, "_playSoundGameEvent": "PlaySound", "soundEvent": "Whoosh")"));
    }
    game.Write("scenes/main.json", kScene);
    engine::Engine& engine = game.Start();
    // Set before the scene loads, so that components looking for tracking meet the fake. The rig
    // can only be handed over after the load, because its objects come from the scene.
    engine.SetService<device::Tracking>(&tracking);
    game.Load("main");
    tracking.SetRig(*game.FindObject("Origin"), *game.Find<engine::Camera>("Origin/Offset/Camera"));
    game.Asset<nelva::GameStateBooleanGameEvent>("Request")->RegisterListener(&requests);
    game.Asset<nelva::SendSoundEventGameEvent>("PlaySound")->RegisterListener(&sounds);
    game.Frame();
  }
  // The listeners are members of the fixture and the events hold their addresses, so they are
  // taken off first, while the event assets can still be looked up, and the game is stopped after
  // that.
  void TearDown() override {
    game.Asset<nelva::GameStateBooleanGameEvent>("Request")->UnregisterListener(&requests);
    game.Asset<nelva::SendSoundEventGameEvent>("PlaySound")->UnregisterListener(&sounds);
    game.Stop();
  }

  Ref<GameState> State(const char* name) { return game.Asset<GameState>(name); }
  void Raise(const char* event) { game.Asset<nelva::GameEvent>(event)->Raise(); }
  // The two overloads look up different asset types: Board, Camp and CampFromBoard carry no value,
  // while Activate, UsePortal and UseArena need one.
  void Raise(const char* event, bool value) { game.Asset<nelva::BoolGameEvent>(event)->Raise(value); }
  void Choose(const char* environment) {
    game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
        Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>(environment)));
  }
  // The tap's position is the same each time, because placing uses where the pointer stands and
  // not where the screen was touched.
  void Tap() { game.Asset<nelva::Vector2BoolGameEvent>("Tapped")->Raise(engine::Vector2(5, 5), false); }
  // The distance is given separately and need not match the position: the hit at (1, 0, 2) is
  // listed with distance 2, though it lies about 2.24 from the origin. The choice of the nearest
  // hit rests on this number.
  static device::TrackingHit Hit(Vector3 position, float distance) { return {.position = position, .distance = distance}; }

  testing_support::TestGame game;
  // Declared after `game` and therefore destroyed before it, so the game must be stopped in
  // TearDown, while its tracking service still exists.
  FakeTracking tracking;
  Heard<Ref<GameState>, bool> requests;
  Heard<Ref<nelva::SoundEvent>, Ref<SceneObject>> sounds;
};

// Compares each axis with a small tolerance, since the positions have passed through float
// rotations and inverse transforms.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Only the state set as `trackingPlanes` starts a search; initialising Found does nothing. A
// search starts and resets the session and listens for planes, the first added plane ends the
// listening and requests the next state, and a new search begins the cycle again.
TEST_F(PlacementTest, TheFirstAddedPlaneMovesTheGameOnOnceUntilTheNextSearch) {
  auto* pose = game.Find<nelva::PoseOnPlane>("Plane");
  auto* initialised = game.Asset<nelva::GameStateGameEvent>("Initialised");
  EXPECT_EQ(tracking.starts, 0) << "no session before the search state";
  initialised->Raise(State("Found"));
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(tracking.starts + tracking.resets, 0);
  initialised->Raise(State("Searching"));
  EXPECT_EQ(tracking.starts, 1);
  EXPECT_EQ(tracking.resets, 1);

  // Only updates and removals: nothing, and it keeps listening.
  device::PlanesChanged updates;
  updates.updated.push_back({.id = 3});
  updates.removed.push_back({.id = 4});
  tracking.planesChanged(updates);
  EXPECT_TRUE(requests.raised.empty());
  EXPECT_EQ(tracking.planesChanged.Size(), 1u);

  // Two planes at once: the first one's centre, in the camera's local space (the camera is at (0.5, 1.2, 0)).
  tracking.Added({{0.5f, 0, 2}, {3, 0, 3}});
  // The camera is not turned, so its local space is a plain subtraction: (0.5, 0, 2) minus (0.5,
  // 1.2, 0) is (0, -1.2, 2). The second plane, at (3, 0, 3), leaves no trace.
  ExpectNear(pose->CenterOfTheMainPlane(), {0, -1.2f, 2});
  EXPECT_TRUE(pose->planeTracked);
  ASSERT_EQ(requests.raised.size(), 1u);
  EXPECT_EQ(requests.raised[0], std::make_tuple(State("Found"), true));
  EXPECT_TRUE(tracking.planesChanged.Empty());

  // The next search resets the session and takes the next plane found.
  initialised->Raise(State("Searching"));
  EXPECT_EQ(tracking.resets, 2);
  EXPECT_FALSE(pose->planeTracked);
  tracking.Added({{0.5f, 0, 4}});
  ExpectNear(pose->CenterOfTheMainPlane(), {0, -1.2f, 4});
  ASSERT_EQ(requests.raised.size(), 2u);
  EXPECT_EQ(requests.raised[1], std::make_tuple(State("Found"), true));

  // Without content a plane only ends the listening, and a reset without a taken plane does not listen again.
  pose->ArContent = nullptr;
  // A plane is still marked as taken here, so this reset listens again. The plane added next ends
  // that listening, but without content it is not taken and requests nothing. The second reset
  // therefore finds no taken plane and leaves the notice without a listener.
  pose->ResetAR();
  tracking.Added({{0, 0, 1}});
  EXPECT_EQ(requests.raised.size(), 2u);
  EXPECT_FALSE(pose->planeTracked);
  pose->ResetAR();
  EXPECT_TRUE(tracking.planesChanged.Empty());
}

TEST_F(PlacementTest, ThePointerCentresOnTheNearestHitFollowsTheFloorAndPlacesOnce) {
  SceneObject* host = game.FindObject("PointerRoot/Host");
  auto* hud = host->GetComponent<nelva::ARHUDManager>();
  EXPECT_FALSE(host->ActiveSelf()) << "hidden after creation";
  // The environment comes first, because Camp and Board make the pointers for whichever one was
  // chosen. No use event has been raised yet; both pointers are made, and the first showing below
  // is the portal's.
  Choose("Paris");
  Raise("Camp");
  Raise("Board");
  ASSERT_TRUE(hud->portalHUD && hud->arenaHUD);
  // The pointers are children of the host, so moving and turning the host carries them along.
  EXPECT_EQ(hud->portalHUD->Owner().Parent(), host);

  // Two hits at the same distance, nearer than the first one listed: the first of the two is taken.
  tracking.nextHits = {Hit({0, 0, 3}, 3), Hit({1, 0, 2}, 2), Hit({2, 0, 2}, 2)};
  Raise("Activate", true);
  ASSERT_EQ(tracking.appeared.size(), 1u);
  // The content that tracking is asked to place is the host's parent, not the host, whose own
  // position is set by the frame updates.
  EXPECT_EQ(std::get<0>(tracking.appeared[0]), game.FindObject("PointerRoot"));
  ExpectNear(std::get<1>(tracking.appeared[0]), {1, 0, 2});
  // The origin took the offset's place, which lost its own; then it turned to face back along the camera's yaw.
  ExpectNear(game.FindObject("Origin")->Position(), {0.5f, 0, 0});
  // The half metre moved from the offset to the origin, so the camera is still at (0.5, 1.2, 0) in
  // the world, and a turn about the origin's vertical axis does not shift it.
  ExpectNear(game.FindObject("Origin/Offset")->localPosition, {0, 0, 0});
  EXPECT_NEAR(engine::maths::EulerAngles(game.FindObject("Origin")->Rotation()).y, 180, 1e-3f);
  EXPECT_TRUE(host->ActiveSelf());
  EXPECT_TRUE(hud->portalHUD->Owner().ActiveSelf());
  EXPECT_FALSE(hud->arenaHUD->Owner().ActiveSelf());

  // After the frame's updates the host stands on the hit and faces the camera horizontally.
  game.Frame();
  ExpectNear(host->Position(), {1, 0, 2});
  const Vector3 eye = game.FindObject("Origin/Offset/Camera")->Position();
  // From (1, 0, 2) to the eye at (0.5, 1.2, 0) the direction is (-0.5, 0, -2) once the height is
  // left out, which keeps the pointer upright.
  ExpectNear(host->Forward(), glm::normalize(Vector3(eye.x - 1, 0, eye.z - 2)));
  const device::TrackingHit* memory = hud->hits.data();
  // With the floor lost the pointer keeps its last place for as long as no new hit arrives.
  tracking.nextHits.clear();
  game.Frame(3);
  ExpectNear(host->Position(), {1, 0, 2});
  EXPECT_EQ(hud->hits.data(), memory) << "the list of hits is reused";

  // One tap places the camp where the pointer is and plays its sound; a second tap does nothing.
  Tap();
  Tap();
  ASSERT_EQ(requests.raised.size(), 1u);
  EXPECT_EQ(requests.raised[0], std::make_tuple(State("ShowCamp"), true));
  // The place is stored relative to the camera, as the plane's centre is, so the host's world
  // position is converted before the comparison.
  ExpectNear(game.Asset<nelva::BackgroundsConfig>("Backgrounds")->PositionOfPortal(),
             game.FindObject("Origin/Offset/Camera")->InverseTransformPoint(host->Position()));
  ASSERT_EQ(sounds.raised.size(), 1u);
  EXPECT_EQ(std::get<0>(sounds.raised[0]), Ref<nelva::SoundEvent>(game.Asset<nelva::SoundEvent>("Whoosh")));
  EXPECT_EQ(std::get<1>(sounds.raised[0]).Get(), &hud->portalHUD->Owner());

  // Hidden: both use flags clear, so the next showing is the board's, and nothing follows the floor.
  Raise("Activate", false);
  EXPECT_FALSE(hud->usePortal || hud->useArena);
  ExpectNear(host->localPosition, {0, 0, 0});
  // Showing centres the rig again. The offset's own position is already zero, so the origin goes
  // from x = 0.5 to 0, and another half turn on top of 180 degrees makes the camera look along +z
  // again.
  Raise("Activate", true);
  EXPECT_TRUE(hud->arenaHUD->Owner().ActiveSelf());
  EXPECT_FALSE(hud->portalHUD->Owner().ActiveSelf());
  // No floor in view: 1.5 m ahead of the camera, which the centring put back at (0, 1.2, 0) looking along +z.
  ExpectNear(std::get<1>(tracking.appeared.back()), {0, 1.2f, 1.5f});
  Tap();
  ASSERT_EQ(requests.raised.size(), 2u);
  EXPECT_EQ(requests.raised[1], std::make_tuple(State("ShowBoard"), true));
  // Still the one sound of the portal: the board's template names none.
  EXPECT_EQ(sounds.raised.size(), 1u);

  // The same pointer, hidden and shown again for the next journey, places again.
  Raise("Activate", false);
  Raise("UseArena", true);
  Raise("Activate", true);
  Tap();
  ASSERT_EQ(requests.raised.size(), 3u);
  EXPECT_EQ(requests.raised[2], std::make_tuple(State("ShowBoard"), true));
}

// Camp makes a pointer for the chosen environment or enables the one that already fits it. A
// pointer for another environment is dropped first, and a new one is made only if that kind of
// pointer is in use.
TEST_F(PlacementTest, PointersAreKeptForTheirDestinationAndReplacedForAnother) {
  auto* hud = game.FindObject("PointerRoot/Host")->GetComponent<nelva::ARHUDManager>();
  Choose("Paris");
  Raise("Camp");
  const Ref<nelva::PortalHUD> paris = hud->portalHUD;
  paris->Disable();
  Raise("UseArena", true);  // the portal is no longer in use: the existing pointer is still enabled again
  Raise("Camp");
  EXPECT_EQ(hud->portalHUD, paris);
  EXPECT_TRUE(paris->Owner().ActiveSelf());

  // Another destination: the old pointer goes; the portal is not in use, so none is made for it.
  Choose("Rome");
  Raise("Camp");
  // A frame passes before the checks, so they hold whether the old pointer goes at once or at the
  // end of the frame.
  game.Frame();
  // The test holds its own reference, which reads as empty because the pointer itself is gone, not
  // merely because the manager let go of it.
  EXPECT_FALSE(paris);
  EXPECT_FALSE(hud->portalHUD);
  Raise("UsePortal", true);
  // No new choice is needed: the manager still remembers Rome, and coming from the board makes the
  // pointer just as Camp does.
  Raise("CampFromBoard");
  ASSERT_TRUE(hud->portalHUD);
  EXPECT_EQ(hud->portalHUD->Environment().Get(), game.Asset<nelva::EnvironmentGameItem>("Rome"));
  // The portal in use, the board's pointer is not made.
  Raise("Board");
  EXPECT_FALSE(hud->arenaHUD);
}

TEST_F(PlacementTest, OriginHelpersZoomAndTurnAboutAPointAndKeepOnlyTheRig) {
  SceneObject* origin = game.FindObject("Origin");
  SceneObject* offset = game.FindObject("Origin/Offset");
  SceneObject* extra = game.Engine().CreateObject("Extra", origin);
  offset->localPosition = {1, 0, 0};

  // The height of the point is ignored. Scaling about y = 5 would take the rig to 5 + (0 - 5) * 2
  // = -5, but it stays at 0. For x the sum is 2 + (1 - 2) * 2 = 0.
  nelva::AdvancedVRTransformAllocator::ZoomTo(*origin, {2, 5, 0}, Vector3(2));
  ExpectNear(origin->Position(), {0, 0, 0});
  EXPECT_EQ(origin->localScale, Vector3(2));
  ExpectNear(offset->Position(), {0, 0, 0});  // scaled about x = 2: the rig at x = 1 moves to x = 0
  EXPECT_EQ(offset->Parent(), origin);
  EXPECT_EQ(extra->Parent(), nullptr) << "only the first child is put back";

  // The origin moves to the point and turns there, while the rig, at (0, 0, 0) and so 1 m away, is
  // carried round by a quarter turn to x = 1 and z = 1 or -1. The checks accept either sign of z,
  // so they do not fix the direction of the turn.
  nelva::AdvancedVRTransformAllocator::RotateFrom(*origin, {1, 0, 0}, {0, 90, 0});
  ExpectNear(origin->Position(), {1, 0, 0});
  EXPECT_NEAR(engine::maths::EulerAngles(origin->Rotation()).y, 90, 1e-3f);
  EXPECT_NEAR(glm::distance(offset->Position(), Vector3(1, 0, 0)), 1, 1e-4f);
  EXPECT_NEAR(offset->Position().y, 0, 1e-4f);
  EXPECT_NEAR(std::abs(offset->Position().z), 1, 1e-4f);

  // Point clouds follow the points switch.
  tracking.clouds.push_back({.id = 1, .object = game.FindObject("Cloud")});
  // Nothing in the scene links Points to Cloud; the switch reaches the cloud's object through the
  // list that tracking returns.
  game.Find<nelva::HideTrackables>("Points")->Show(false);
  EXPECT_FALSE(game.FindObject("Cloud")->ActiveSelf());
  game.Find<nelva::HideTrackables>("Points")->Show(true);
  EXPECT_TRUE(game.FindObject("Cloud")->ActiveSelf());
}

}  // namespace
