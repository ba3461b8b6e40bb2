/*
 * Raises input events in a small running game and checks what happens to the camera rig's origin.
 * A pinch travels from "Pinch" through the converter to "Zoom", where CameraZoom turns the value
 * into the origin's scale; a twist travels from "Twist" through the board to "Turn", where
 * CameraRotation turns the origin. Results are read straight after a raise, with no frame stepped
 * in between. The fixture starts a new engine for each test, so changes to assets and components
 * stay within one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/register_game_types.h"
#include "game/world/input/input_game_events.h"
#include "game/world/zoom/camera_rotation.h"
#include "game/world/zoom/camera_zoom.h"
#include "game/world/zoom/change_zoom_on_pinch_gesture.h"
#include "game/world/zoom/rotate_arena_on_rotation_registered.h"
#include "support/test_game.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The AR origin with its camera rig at the world's origin, looking along +z at a wall 5 m away (the board's
// colliders, for the rays under touches).
class ZoomTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  // The files must exist before Start, which reads the assets, and the scene must be loaded before
  // its objects can be found. The pointers kept here belong to the engine, so they last only while
  // `game` runs it.
  void SetUp() override {
    game.Write("assets/zoom.json", R"([
      {"$type": "Vector2FloatGameEvent", "$names": ["Pinch", "Zoom", "Twist"]},
      {"$type": "TransformFloatGameEvent", "$name": "Turn"},
      {"$type": "GameEvent", "$names": ["Zoomed", "Turned"]},
      {"$type": "GameStateGameEvent", "$name": "Initialized"},
      {"$type": "GameState", "$names": ["Menu", "Hud"]},
      {"$type": "BackgroundsConfig", "$name": "Backgrounds"},
      {"$type": "AnimationCurveAsset", "$name": "Linear", "time": 1, "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}
    ])");
    // The board starts inactive so that a test can watch what enabling it does. The wall is 0.2 m
    // thick around z = 5, so the face that rays from the camera meet is at 4.9.
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Origin", "components": [
        {"$type": "CameraZoom", "OnZoomChanged": {"_Event": "Zoom"}, "OnMenuInitialized": {"_Event": "Initialized"},
         "OnZoomDetected": "Zoomed", "_backgroundsConfig": "Backgrounds", "zoomCurve": "Linear", "Menu": "Menu"},
        {"$type": "CameraRotation", "OnRotationChangedEvent": {"_Event": "Turn"}, "OnRotationDetected": "Turned",
         "m_SessionOrigin": "Origin"}],
       "children": [{"name": "Rig", "children": [{"name": "Camera", "components": [{"$type": "Engine.Camera", "isMain": true}]}]}]},
      {"name": "Wall", "position": [0, 0, 5], "components": [{"$type": "Engine.Physics.BoxCollider", "size": [40, 40, 0.2]}]},
      {"name": "Converter", "components": [
        {"$type": "ChangeZoomOnPinchGesture", "OnPinchGestureRegistered": {"_Event": "Pinch"}, "OnZoomChangedEvent": "Zoom"}]},
      {"name": "Board", "active": false, "components": [
        {"$type": "RotateArenaOnRotationRegistered", "OnRotationRegistered": {"_Event": "Twist"},
         "OnRotationChangedEvent": "Turn"}]}
    ]})");
    game.Start();
    game.Load("main");
    origin = game.FindObject("Origin");
    converter = game.Find<nelva::ChangeZoomOnPinchGesture>("Converter");
    zoom = game.Find<nelva::CameraZoom>("Origin");
  }

  // The default position lies over the wall, so the ray under it hits. A `scale` of 1 means no
  // change: the zoom moves by `scale` - 1.
  void Pinch(float scale, Vector2 at = {270, 480}) { game.Asset<nelva::Vector2FloatGameEvent>("Pinch")->Raise(at, scale); }
  float Scale() const { return origin->localScale.x; }

  testing_support::TestGame game;
  engine::SceneObject* origin = nullptr;
  nelva::ChangeZoomOnPinchGesture* converter = nullptr;
  nelva::CameraZoom* zoom = nullptr;
};

// Waking puts the zoom at its minimum, which gives the origin its largest scale (the smallest board) about its own
// position; pinch steps then add their change linearly, clamped to the range.
TEST_F(ZoomTest, PinchStepsMoveTheZoomValueAndTheOriginScaleFollowsTheCurve) {
  EXPECT_FLOAT_EQ(converter->CurrentZoom(), 0);
  EXPECT_FLOAT_EQ(Scale(), 40);
  EXPECT_EQ(origin->Position(), Vector3(0));
  // The names follow the zoom, not the size of the numbers: the minimum zoom has the larger scale.
  // With the linear curve the scale is 40 - 30 x zoom.
  EXPECT_EQ(zoom->MinScale(), Vector3(40));
  EXPECT_EQ(zoom->MaxScale(), Vector3(10));

  struct Step {
    float from, pinch, zoom, scale;
  };
  // 0.5 pinched by 1.2 gives 0.5 + 0.2 = 0.7 and a scale of 40 - 21 = 19; 0.9 would reach 1.1 and
  // stops at 1; 0.3 pinched by 0.5 would fall to -0.2 and stops at 0.
  for (const Step& step :
       std::vector<Step>{{0.5f, 1.2f, 0.7f, 19}, {0.9f, 1.2f, 1, 10}, {0.5f, 1, 0.5f, 25}, {0.3f, 0.5f, 0, 40}}) {
    converter->currentZoom = step.from;
    Pinch(step.pinch);
    EXPECT_NEAR(converter->CurrentZoom(), step.zoom, 1e-5f) << step.from << " x " << step.pinch;
    EXPECT_NEAR(Scale(), step.scale, 1e-3f) << step.from << " x " << step.pinch;
  }
}

TEST_F(ZoomTest, ValuesOutsideTheRangeResetOrShrinkAndRaysThatMissChangeNothing) {
  // Raising "Zoom" directly bypasses the converter and its clamping, which is how a value above 1
  // gets to CameraZoom.
  auto* changed = game.Asset<nelva::Vector2FloatGameEvent>("Zoom");
  changed->Raise(Vector2{270, 480}, 1.5f);
  EXPECT_FLOAT_EQ(Scale(), 1) << "above 1 the origin's own scale comes back";
  // The scale is 1 at this point, so 40 can come only from this raise and not from waking.
  changed->Raise(Vector2{270, 480}, 0.0f);
  EXPECT_FLOAT_EQ(Scale(), 40) << "0 gives the smallest board, with no ray";

  // A pinch whose ray meets nothing (the wall is gone) changes neither the value nor the scale.
  game.FindObject("Wall")->SetActive(false);
  // The stored value and the scale are out of step here: an applied pinch would give 0.7 and 19,
  // and neither could pass for no change.
  converter->currentZoom = 0.5f;
  Pinch(1.2f);
  EXPECT_FLOAT_EQ(converter->CurrentZoom(), 0.5f);
  EXPECT_FLOAT_EQ(Scale(), 40);

  // The menu's initialisation resets the scale; another state's does not.
  game.Asset<nelva::GameStateGameEvent>("Initialized")->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>("Hud")));
  EXPECT_FLOAT_EQ(Scale(), 40);
  game.Asset<nelva::GameStateGameEvent>("Initialized")
      ->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>("Menu")));
  EXPECT_FLOAT_EQ(Scale(), 1);
}

// Twists turn the origin about the point under the middle of the screen; enabling the board asks for a turn of 0
// degrees; nothing under the middle, no turn and no raise.
TEST_F(ZoomTest, TwistsTurnTheOriginAboutThePointUnderTheScreenCentre) {
  int turns = 0;
  struct Counter : nelva::IGameEventRegisterT<> {
    int* count;
    void OnEventRaised(nelva::GameEventT<>&) override { ++*count; }
  } counter;
  counter.count = &turns;
  game.Asset<nelva::GameEvent>("Turned")->RegisterListener(&counter);

  game.FindObject("Board")->SetActive(true);
  EXPECT_EQ(turns, 1) << "the board's enabling asked for 0 degrees, and the origin turned by nothing";
  // The twist is reported near a corner, yet the expected pivot is the point under the middle of
  // the screen.
  game.Asset<nelva::Vector2FloatGameEvent>("Twist")->Raise(Vector2{10, 10}, 30.0f);
  EXPECT_EQ(turns, 2);
  EXPECT_NEAR(engine::maths::EulerAngles(origin->Rotation()).y, 30, 1e-3f);
  EXPECT_NEAR(origin->Position().z, 4.9f, 1e-3f) << "the origin stays at the pivot, on the wall's face under the centre";

  game.FindObject("Wall")->SetActive(false);
  const engine::Quaternion before = origin->Rotation();
  game.Asset<nelva::Vector2FloatGameEvent>("Twist")->Raise(Vector2{10, 10}, 15.0f);
  EXPECT_EQ(turns, 2);
  EXPECT_EQ(origin->Rotation(), before);
  // `counter` is a local and the event asset outlives it, so it has to be unregistered before the
  // scope ends.
  game.Asset<nelva::GameEvent>("Turned")->UnregisterListener(&counter);
}

// A missing reference or a curve with no time logs an error naming the component and changes nothing.
TEST_F(ZoomTest, MissingReferencesAndACurveWithNoTimeAreLoggedAndChangeNothing) {
  auto* rotation = game.Find<nelva::CameraRotation>("Origin");
  auto* curve = game.Asset<nelva::AnimationCurveAsset>("Linear");
  const struct {
    const char* what;
    float zoom;
    const char* error;
  } cases[] = {
      {"config", 0, "Origin (CameraZoom) has no _backgroundsConfig; the zoom 0 is not applied"},
      {"config", 0.5f, "Origin (CameraZoom) has no _backgroundsConfig"},
      {"curve", 0.5f, "Origin (CameraZoom) has no zoomCurve"},
      {"time", 0.5f, "Origin (CameraZoom) has a zoomCurve whose time is not above 0"},
      {"origin", 0, "Origin (CameraRotation) has no m_SessionOrigin to turn"},
  };
  // Each case breaks one thing, raises the event that needs it and then repairs it, so the next
  // case starts from a complete setup.
  for (const auto& c : cases) {
    const std::string what = c.what;
    const auto config = zoom->_backgroundsConfig;
    const auto zoomCurve = zoom->zoomCurve;
    const auto sessionOrigin = rotation->m_SessionOrigin;
    if (what == "config") zoom->_backgroundsConfig = nullptr;
    if (what == "curve") zoom->zoomCurve = nullptr;
    if (what == "time") curve->time = 0;
    if (what == "origin") rotation->m_SessionOrigin = nullptr;
    const engine::Quaternion turned = origin->Rotation();
    if (what == "origin") {
      game.Asset<nelva::TransformFloatGameEvent>("Turn")->Raise(nullptr, 30.0f);
    } else {
      game.Asset<nelva::Vector2FloatGameEvent>("Zoom")->Raise(Vector2{270, 480}, c.zoom);
    }
    EXPECT_TRUE(game.Logged(c.error, engine::LogLevel::Error)) << c.error;
    // 40 is the scale from waking; at 0.5 an applied zoom would show as 25.
    EXPECT_FLOAT_EQ(Scale(), 40) << c.what;
    EXPECT_EQ(origin->Rotation(), turned) << c.what;
    // The EXPECT checks above are not fatal, so control reaches the repair even when a case fails.
    zoom->_backgroundsConfig = config;
    zoom->zoomCurve = zoomCurve;
    curve->time = 1;
    rotation->m_SessionOrigin = sessionOrigin;
  }
}

}  // namespace
