#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/globe/earth_handle.h"
#include "game/world/globe/earth_map.h"
#include "game/world/input/input_game_events.h"
#include "support/test_game.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kRadians = 3.14159265f / 180;

template <class... A>
struct Heard : nelva::IGameEventRegisterT<A...> {
  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override { raised.emplace_back(args...); }
  std::vector<std::tuple<A...>> raised;
};

// The AR rig's camera stands 1 m above a floor on layer 9 at the world's origin, looking along +z. The globe's root
// holds its own box collider (the stand); its sphere, tagged for spinning, stands on it. The label's exit trigger
// sends it to a state of its own.
constexpr const char* kAssets = R"([
  {"$type": "GameEvent", "$name": "EarthButton"}, {"$type": "GameStateBooleanGameEvent", "$name": "Request"},
  {"$type": "LongPressGameEvent", "$name": "Pressed"}, {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"},
  {"$type": "BoolGameEvent", "$name": "Shown"}, {"$type": "GameState", "$name": "Menu"},
  {"$type": "EnvironmentGameItem", "$name": "Savanna", "name": "Savanna"},
  {"$type": "Engine.Animation.AnimatorController", "$name": "Label", "parameters": {"Out": "trigger"},
   "layers": [{"name": "Base", "default": "Shown", "states": {"Shown": {}, "Gone": {}},
               "transitions": [{"from": "*", "to": "Gone", "when": "Out"}]}]}])";

constexpr const char* kScene = R"({"objects": [
  {"name": "Origin", "children": [{"name": "Offset", "children": [
    {"name": "Camera", "position": [0, 1, 0], "components": [{"$type": "Engine.Camera", "isMain": true}]}]}]},
  {"name": "Floor", "layer": 9, "position": [0, -0.1, 0],
   "components": [{"$type": "Engine.Physics.BoxCollider", "size": [40, 0.2, 40]}]},
  {"name": "Globe", "components": [
    {"$type": "Engine.Physics.BoxCollider", "center": [0, 0.1, 0], "size": [0.4, 0.2, 0.4]},
    {"$type": "EarthHandle", "OnEnvironmentChosen": "Chosen", "OnDragRegistered": {"_Event": "Pressed"},
     "OnPressedEarthButton": {"_Event": "EarthButton"}, "OnEnqueuedGameStateChangeRequest": "Request",
     "m_SessionOrigin": "Origin", "rayCastLayer": 512, "anim_Text": "Globe/Label", "earthBool": "Shown", "state": "Menu"}],
   "children": [
    {"name": "Sphere", "tag": "EarthGlobe", "position": [0, 0.45, 0], "components": [
      {"$type": "Engine.Physics.SphereCollider", "radius": 0.25},
      {"$type": "EarthMap", "OnDragRegistered": {"_Event": "Pressed"}}]},
    {"name": "Label", "components": [{"$type": "Engine.Animation.Animator", "controller": "Label"}]}]},
  {"name": "Input", "components": [{"$type": "InputSystem"}], "children": [
    {"name": "Drag", "components": [{"$type": "DragGestureController", "OnGestureRegistered": "Pressed",
      "minimumDurationSeconds": 0.1}]}]}]})";

class GlobeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/globe.json", kAssets);
    game.Write("scenes/main.json", kScene);
    engine::Engine& engine = game.Start();
    engine.AddPoller(
        [&engine] { engine.State<engine::GestureSet>().Update(engine.input.Touches(), engine.time.realtimeSinceStartup); });
    game.Asset<nelva::GameStateBooleanGameEvent>("Request")->RegisterListener(&requests);
    game.Asset<nelva::BoolGameEvent>("Shown")->RegisterListener(&shown);
    game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->RegisterListener(&chosen);
    game.Load("main");
    game.Frame();
    globe = game.FindObject("Globe");
    handle = game.Find<nelva::EarthHandle>("Globe");
    camera = game.Find<engine::Camera>("Origin/Offset/Camera");
  }
  void TearDown() override {
    game.Asset<nelva::GameStateBooleanGameEvent>("Request")->UnregisterListener(&requests);
    game.Asset<nelva::BoolGameEvent>("Shown")->UnregisterListener(&shown);
    game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->UnregisterListener(&chosen);
  }

  void Press() { game.Asset<nelva::GameEvent>("EarthButton")->Raise(); }
  void StartMenu() { game.Asset<nelva::GameState>("Menu")->AddFlagToCurrentStatus(nelva::GameState::Status::Started); }
  /// Looks `degrees` down (negative: up) and shows the globe again.
  void ShowLookingDown(float degrees) {
    camera->Owner().localRotation = engine::maths::Euler({degrees, 0, 0});
    handle->Disable();
    handle->Enable();
  }
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  std::size_t DragListeners() { return game.Asset<nelva::LongPressGameEvent>("Pressed")->eventListeners.size(); }
  /// A finger held still until the long press begins.
  void BeginDrag(Vector2 at) {
    game.Engine().input.PressFinger(0, at);
    game.Frame(10);
  }
  void MoveTo(Vector2 at) {
    game.Engine().input.MoveFinger(0, at);
    game.Frame();
  }
  void EndDrag(Vector2 at) {
    game.Engine().input.ReleaseFinger(0, at);
    game.Frame(2);
  }

  testing_support::TestGame game;
  Heard<engine::Ref<nelva::GameState>, bool> requests;
  Heard<bool> shown;
  Heard<engine::Ref<nelva::EnvironmentGameItem>> chosen;
  engine::SceneObject* globe = nullptr;
  nelva::EarthHandle* handle = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(GlobeTest, TheButtonRequestsTheStateFirstThenShowsAndHidesTheGlobe) {
  EXPECT_FALSE(globe->ActiveSelf()) << "hidden by itself when it woke";
  Press();
  ASSERT_EQ(requests.raised.size(), 1u);
  EXPECT_EQ(std::get<0>(requests.raised[0]).Get(), game.Asset<nelva::GameState>("Menu"));
  EXPECT_FALSE(std::get<1>(requests.raised[0])) << "not enqueued";
  EXPECT_FALSE(globe->ActiveSelf());
  EXPECT_TRUE(shown.raised.empty());

  StartMenu();
  auto* label = game.Find<engine::Animator>("Globe/Label");
  // Every showing listens to drags once (the sphere too), every hiding not at all; the label comes back in its
  // shown state, although each hiding set its exit trigger while it was inactive.
  for (int round = 0; round < 3; ++round) {
    Press();
    EXPECT_TRUE(globe->ActiveSelf());
    EXPECT_TRUE(label->Owner().ActiveSelf());
    EXPECT_EQ(DragListeners(), 2u) << "the globe's and the sphere's handles";
    game.Frame();
    EXPECT_TRUE(label->GetCurrentAnimatorStateInfo(0).IsName("Shown")) << round;
    Press();
    EXPECT_FALSE(globe->ActiveSelf());
    EXPECT_FALSE(label->Owner().ActiveSelf());
    EXPECT_EQ(DragListeners(), 0u);
  }
  EXPECT_EQ(shown.raised, (std::vector<std::tuple<bool>>{{true}, {false}, {true}, {false}, {true}, {false}}));
  EXPECT_EQ(requests.raised.size(), 1u);

  // A pin's choice raises the destination and hides the label.
  Press();
  handle->ChooseBackground(game.Asset<nelva::EnvironmentGameItem>("Savanna"));
  ASSERT_EQ(chosen.raised.size(), 1u);
  EXPECT_EQ(std::get<0>(chosen.raised[0]).Get(), game.Asset<nelva::EnvironmentGameItem>("Savanna"));
  EXPECT_FALSE(label->Owner().ActiveSelf());
  EXPECT_TRUE(globe->ActiveSelf());
}

// The camera is 1 m high: looking 33.75 degrees down it meets the floor 1.8 m away, nearer than 2.5; 15 degrees
// down, 3.86 m away; looking up, never.
TEST_F(GlobeTest, ShowingPlacesTheGlobeOnTheFloorInFrontOfTheCamera) {
  StartMenu();
  struct Case {
    float pitch, z;
  };
  for (const Case& c : std::vector<Case>{{33.75f, 2.5f * std::cos(33.75f * kRadians)},
                                         {15, 1 / std::tan(15 * kRadians)},
                                         {-10, 4.5f * std::cos(10 * kRadians)}}) {
    ShowLookingDown(c.pitch);
    EXPECT_NEAR(globe->Position().z, c.z, 1e-3f) << c.pitch;
    EXPECT_EQ(globe->Position().x, 0) << c.pitch;
    EXPECT_EQ(globe->Position().y, 0) << c.pitch;
  }
}

TEST_F(GlobeTest, ADragThatBeginsOnTheStandFollowsTheFingerOverTheFloor) {
  StartMenu();
  ShowLookingDown(15);
  const Vector3 start = globe->Position();
  const Vector2 stand = OnScreen(start + Vector3(0, 0.1f, 0));

  // Begun beside the globe: nothing moves, however far the finger goes.
  BeginDrag(stand + Vector2(150, 0));
  MoveTo(stand + Vector2(60, 0));
  EndDrag(stand + Vector2(60, 0));
  EXPECT_EQ(globe->Position(), start);
  EXPECT_FALSE(handle->isMoving);

  // Begun on the stand: each event goes a fifth of the way to the point under the finger, less the offset of the
  // touch, on the floor.
  BeginDrag(stand);
  EXPECT_TRUE(handle->isMoving);
  EXPECT_EQ(handle->lastPosition, start);
  EXPECT_EQ(handle->offset.y, 0);
  for (int step = 1; step <= 3; ++step) {
    const Vector3 before = globe->Position();
    MoveTo(stand + Vector2(20.0f * step, 0));
    const Vector3 expected = before + (handle->nextPos - before) * 0.2f;
    EXPECT_NEAR(glm::distance(globe->Position(), expected), 0, 1e-5f) << step;
    EXPECT_EQ(globe->Position().y, 0);
  }
  EXPECT_GT(globe->Position().x, start.x) << "to the right, after the finger";

  // Above the horizon the finger's ray misses the floor: the aim is 7.5 m along it, a fiftieth of the way a step.
  const Vector2 sky{stand.x, 900};
  const Vector3 before = globe->Position();
  MoveTo(sky);
  const Vector3 eye = camera->Owner().Position();
  const Vector3 along = eye + glm::normalize(camera->ScreenToWorldPoint({sky.x, sky.y, 1}) - eye) * 7.5f;
  EXPECT_NEAR(glm::distance(handle->nextPos, Vector3(along.x - handle->offset.x, 0, along.z - handle->offset.z)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(globe->Position(), before + (handle->nextPos - before) * 0.02f), 0, 1e-5f);
  EndDrag(sky);
  EXPECT_FALSE(handle->isMoving);
}

// A press cut short never reports its end; hiding the globe stops hearing it. Neither may leave the globe
// following a later drag that begins elsewhere.
TEST_F(GlobeTest, ADragWithoutAnEndDoesNotCarryOverToTheNextOne) {
  StartMenu();
  ShowLookingDown(15);
  const Vector2 stand = OnScreen(globe->Position() + Vector3(0, 0.1f, 0));
  BeginDrag(stand);
  ASSERT_TRUE(handle->isMoving);
  game.Engine().input.CancelFingers();
  game.Frame(2);
  ASSERT_TRUE(handle->isMoving) << "the cancel was never heard";
  const Vector3 start = globe->Position();
  BeginDrag(stand + Vector2(150, 0));
  MoveTo(stand + Vector2(100, 0));
  EndDrag(stand + Vector2(100, 0));
  EXPECT_EQ(globe->Position(), start);

  BeginDrag(stand);
  handle->Disable();
  EXPECT_FALSE(handle->isMoving);
  handle->Enable();
  const Vector3 placed = globe->Position();
  MoveTo(stand + Vector2(40, 0));
  EndDrag(stand + Vector2(40, 0));
  EXPECT_EQ(globe->Position(), placed);
}

TEST_F(GlobeTest, ADragThatBeginsOnTheSphereSpinsItAgainstTheFinger) {
  StartMenu();
  ShowLookingDown(15);
  engine::SceneObject* sphere = game.FindObject("Globe/Sphere");
  auto* map = game.Find<nelva::EarthMap>("Globe/Sphere");
  const Vector2 middle = OnScreen(sphere->Position());
  const float yaw = engine::maths::EulerAngles(sphere->localRotation).y;

  BeginDrag(middle);
  EXPECT_TRUE(map->isRotating);
  EXPECT_FALSE(handle->isMoving) << "the sphere is not the globe's own collider";
  MoveTo(middle + Vector2(10, 0));
  MoveTo(middle + Vector2(25, 3));
  EndDrag(middle + Vector2(25, 3));
  EXPECT_FALSE(map->isRotating);
  EXPECT_NEAR(engine::maths::EulerAngles(sphere->localRotation).y, std::fmod(yaw - 25 + 360, 360), 1e-2f);
  EXPECT_EQ(globe->Position().x, 0);

  // Begun on the floor beside it: no spin.
  const engine::Quaternion turned = sphere->localRotation;
  BeginDrag(middle + Vector2(200, 0));
  EXPECT_FALSE(map->isRotating);
  MoveTo(middle + Vector2(150, 0));
  EndDrag(middle + Vector2(150, 0));
  EXPECT_EQ(sphere->localRotation, turned);
}

}  // namespace
