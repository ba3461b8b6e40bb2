/*
 * Plays scripted finger touches against scenes written as JSON and checks what comes out: raised
 * events, touched or dragged objects, and logged messages. The fixture writes the assets, starts
 * the engine and attaches listeners that record raised events. A test then loads a scene and runs
 * a frame, so that the gesture controllers are made and linked before a finger goes down. From
 * there touches pass through the polled recognisers to the controllers, which raise their events.
 * Recorded counts add up within a test, so later expectations include the earlier gestures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/register_game_types.h"
#include "game/world/input/draggable.h"
#include "game/world/input/gesture_controllers.h"
#include "game/world/input/input_game_events.h"
#include "game/world/input/input_system.h"
#include "support/test_game.h"

namespace {

using engine::Vector2;
using nelva::Draggable;
using DragState = nelva::Draggable::DragState;

/// A controller that writes down when it is made and linked.
class Recording : public nelva::GestureController<engine::TapGestureRecognizer> {
 public:
  // Makes the order readable from the scene text, so each object in the order scene sets its own
  // value.
  static void Describe(engine::TypeBuilder<Recording>& type) {
    type.Base<GestureController<engine::TapGestureRecognizer>>().Field("order", &Recording::order);
  }
  // The field is an int but the order is a byte, so scene values must stay within 0 to 255 or they
  // wrap: 256 would sort as 0.
  std::uint8_t Order() const override { return static_cast<std::uint8_t>(order); }
  void CreateGesture() override {
    // Logged before the base call, so the list shows when each controller's turn came, whatever
    // the base call then does.
    calls.push_back("create " + std::to_string(order));
    GestureController::CreateGesture();
  }
  void InitGesture() override {
    calls.push_back("init " + std::to_string(order));
    GestureController::InitGesture();
  }
  int order = 0;
  // Shared by all instances, so one list shows how the calls of different controllers interleave.
  // It also outlives a test, so a test must clear it before loading its scene.
  static inline std::vector<std::string> calls;
};

// A listener that keeps the arguments of each raise as one tuple, in the order of arrival. With no
// arguments it stores empty tuples, so the size of the list still counts the raises.
template <class... A>
struct Heard : nelva::IGameEventRegisterT<A...> {
  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override { raised.emplace_back(args...); }
  std::vector<std::tuple<A...>> raised;
};

// The camera looks along +z from the origin, so the middle of the screen (270, 480) looks at the box 5 m ahead.
// Its two touchables share a caller: the first reacts at most once a second, the second every time. The interface
// has a pass-through panel on the left of the top quarter and a stopping one on the right.
constexpr const char* kEvents = R"([
  {"$type": "Vector2BoolGameEvent", "$name": "Tapped"}, {"$type": "Vector2FloatGameEvent", "$name": "Pinched"},
  {"$type": "Vector2FloatGameEvent", "$name": "Turned"}, {"$type": "LongPressGameEvent", "$name": "Pressed"},
  {"$type": "BoolGameEvent", "$name": "TapOn"}, {"$type": "GameEvent", "$name": "Touched"}])";

// The two panels have the same components and differ only in name and rectangle. Drag is listed
// before Tap, and Tap excludes it by path, so the link has to work whatever the listing order.
// Both touchables of the box end in the same caller and so raise the same event, Touched: one tap
// on the box can raise it twice.
constexpr const char* kScene = R"({"objects": [
  {"name": "Camera", "components": [{"$type": "Engine.Camera", "isMain": true}]},
  {"name": "Box", "position": [0, 0, 5], "components": [
    {"$type": "Engine.Physics.BoxCollider", "size": [2, 2, 2]},
    {"$type": "GameEventCaller", "_gameEvent": "Touched"},
    {"$type": "GameEvtCallerTouchable", "cooldown": 1, "evtCaller": "Box"},
    {"$type": "ActionTouchable", "_onTouch": [{"target": "Box", "component": "GameEventCaller", "method": "Raise"}]},
    {"$type": "Draggable"}]},
  {"name": "EventSystem", "components": [{"$type": "Engine.UI.EventSystem"}]},
  {"name": "Canvas", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Canvas"}], "children": [
    {"name": "PassThroughPanel", "components": [
      {"$type": "Engine.UI.RectTransform", "anchorMin": [0, 0.75], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
      {"$type": "Engine.UI.Image"}]},
    {"name": "NoPassPanel", "components": [
      {"$type": "Engine.UI.RectTransform", "anchorMin": [0.5, 0.75], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Engine.UI.Image"}]}]},
  {"name": "Input", "components": [{"$type": "InputSystem"}], "children": [
    {"name": "Drag", "components": [{"$type": "DragGestureController", "OnGestureRegistered": "Pressed"}]},
    {"name": "Tap", "components": [{"$type": "TapGestureController", "OnGestureRegistered": "Tapped",
      "OnGestureEnabled": {"_Event": "TapOn"}, "simultaneousExecutionNotAllowed": ["Input/Drag"]}]},
    {"name": "Rotation", "components": [{"$type": "RotationGestureController", "OnGestureRegistered": "Turned"}]},
    {"name": "Pinch", "components": [{"$type": "PinchGestureController", "OnGestureRegistered": "Pinched"}]},
    {"name": "Off", "active": false, "components": [{"$type": "TapGestureController"}]}]}]})";

// Holds the running game and one recording listener for each event the tests watch. The events are
// given the addresses of these members, which is why teardown has to unregister each one before
// the fixture is destroyed.
class InputTest : public ::testing::Test {
 protected:
  // Runs once for the suite, ahead of the first SetUp, so the type names used in the scene texts
  // are known before a scene is loaded.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<Recording>("InputTests.Recording");
  }

  void SetUp() override {
    game.Write("assets/events.json", kEvents);
    game.Write("scenes/main.json", kScene);
    // The orders run 40, 10, 30, 20 down the tree, and the 30 sits one level deeper than the rest.
    // A result sorted by order therefore cannot come from plain tree order, and it shows that
    // nested controllers are found too.
    game.Write("scenes/order.json", R"({"objects": [{"name": "Input", "components": [{"$type": "InputSystem"}], "children": [
      {"name": "A", "components": [{"$type": "InputTests.Recording", "order": 40}]},
      {"name": "B", "components": [{"$type": "InputTests.Recording", "order": 10}]},
      {"name": "C", "children": [{"name": "D", "components": [{"$type": "InputTests.Recording", "order": 30}]}]},
      {"name": "E", "components": [{"$type": "InputTests.Recording", "order": 20}]}]}]})");
    engine::Engine& engine = game.Start();
    // What the phone does every frame: the recognisers see the frame's touches.
    engine.AddPoller(
        [&engine] { engine.State<engine::GestureSet>().Update(engine.input.Touches(), engine.time.realtimeSinceStartup); });
    game.Asset<nelva::Vector2BoolGameEvent>("Tapped")->RegisterListener(&taps);
    game.Asset<nelva::Vector2FloatGameEvent>("Pinched")->RegisterListener(&pinches);
    game.Asset<nelva::Vector2FloatGameEvent>("Turned")->RegisterListener(&turns);
    game.Asset<nelva::LongPressGameEvent>("Pressed")->RegisterListener(&presses);
    game.Asset<nelva::GameEvent>("Touched")->RegisterListener(&touches);
  }
  void TearDown() override {
    game.Asset<nelva::Vector2BoolGameEvent>("Tapped")->UnregisterListener(&taps);
    game.Asset<nelva::Vector2FloatGameEvent>("Pinched")->UnregisterListener(&pinches);
    game.Asset<nelva::Vector2FloatGameEvent>("Turned")->UnregisterListener(&turns);
    game.Asset<nelva::LongPressGameEvent>("Pressed")->UnregisterListener(&presses);
    game.Asset<nelva::GameEvent>("Touched")->UnregisterListener(&touches);
  }

  engine::Input& Fingers() { return game.Engine().input; }
  // Gives the press and the release a frame each, because the recognisers look at the touches once
  // a frame and have to see the finger down before they see it lifted.
  void Tap(Vector2 at) {
    Fingers().PressFinger(0, at);
    game.Frame();
    Fingers().ReleaseFinger(0, at);
    game.Frame();
  }
  // Leaves finger 0 down on return, so the caller can go on to move it or must release it before
  // the next press.
  void Hold(Vector2 at, int frames) {
    Fingers().PressFinger(0, at);
    game.Frame(frames);
  }
  // Counts log lines whose whole text is equal to the given one; a line that merely contains it is
  // not counted.
  int Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(game.Lines().begin(), game.Lines().end(), [&](const auto& line) { return line.text == text; }));
  }
  template <class T>
  T* Controller(const char* path) {
    return game.Find<T>(path);
  }

  // Declared before the listeners, so it is destroyed after them.
  testing_support::TestGame game;
  Heard<Vector2, bool> taps;
  Heard<Vector2, float> pinches, turns;
  Heard<engine::LongPressGestureRecognizer*> presses;
  Heard<> touches;
  // The first point hits the box. The second misses both the box and the two panels, which cover
  // only the top quarter of the screen.
  static constexpr Vector2 kMiddle{270, 480}, kCorner{20, 20};
};

TEST_F(InputTest, ControllersAreAllMadeBeforeAnyIsLinkedInOrderOfTheirOrder) {
  Recording::calls.clear();
  game.Load("order");
  game.Frame();
  // All four creations come before the first link, and each pass is sorted by ascending order.
  // This lets a controller look up another's gesture while linking, even one with a higher order.
  EXPECT_EQ(Recording::calls, (std::vector<std::string>{"create 10", "create 20", "create 30", "create 40", "init 10", "init 20",
                                                        "init 30", "init 40"}));

  game.Load("main");
  game.Frame();
  auto* tap = Controller<nelva::TapGestureController>("Input/Tap");
  auto* drag = Controller<nelva::DragGestureController>("Input/Drag");
  // The tap, linked first, reached the recogniser of the drag, listed before it but ordered after it.
  ASSERT_TRUE(tap->GetGesture() && drag->GetGesture());
  // Comes from the tap's list of gestures it may not run with, which names Input/Drag in the
  // scene.
  EXPECT_FALSE(tap->GetGesture()->RunsWith(*drag->GetGesture()));
  EXPECT_EQ(drag->recognizer->minimumDurationSeconds, 0.1f);
  EXPECT_EQ(Controller<nelva::TapGestureController>("Input/Off")->GetGesture(), nullptr) << "inactive: never made";
  EXPECT_LT(tap->CompareTo(drag), 0);
  // Only another controller can be compared; a plain scene object is refused with an exception
  // rather than given some order.
  EXPECT_THROW(tap->CompareTo(game.FindObject("Box")), std::invalid_argument);

  // The base class can be added as a component, but both of its gesture methods throw, so a
  // subclass has to override them. The first call is caught by hand to check the message as well
  // as the type.
  auto* bare = game.Engine().CreateObject("Bare")->AddComponent<nelva::GestureControllerBase>();
  try {
    bare->CreateGesture();
    FAIL() << "no error";
  } catch (const engine::NotImplementedError& error) {
    EXPECT_STREQ(error.what(), "Empty base method is being used");
  }
  EXPECT_THROW(bare->InitGesture(), engine::NotImplementedError);
}

TEST_F(InputTest, EveryTapRaisesTheTapEventAndTouchesWhatItHit) {
  game.Load("main");
  game.Frame();
  Tap(kMiddle);
  ASSERT_EQ(taps.raised.size(), 1u);
  EXPECT_EQ(taps.raised[0], std::make_tuple(kMiddle, true));
  // One tap, two raises: one through the touchable with the cooldown and one through the action.
  EXPECT_EQ(touches.raised.size(), 2u) << "both touchables of the box";

  // Within the cooldown of one second only the touchable without one reacts.
  game.Frame(20);
  // This tap lands 22 frames after the first, which must stay under one second of game time, so
  // the count goes from 2 to 3. The next comes 62 frames later, past the cooldown, and adds both:
  // 3 + 2 = 5.
  Tap(kMiddle);
  EXPECT_EQ(touches.raised.size(), 3u);
  game.Frame(60);
  Tap(kMiddle);
  EXPECT_EQ(touches.raised.size(), 5u);

  // A tap that hits nothing still raises the event, with the flag false.
  Tap(kCorner);
  ASSERT_EQ(taps.raised.size(), 4u);
  EXPECT_EQ(taps.raised[3], std::make_tuple(kCorner, false));
  EXPECT_EQ(touches.raised.size(), 5u);

  // Switched off by its event, then by disabling the component: nothing is raised; on again, it is.
  game.Asset<nelva::BoolGameEvent>("TapOn")->Raise(false);
  Tap(kMiddle);
  // Switched back on before the component is disabled, so that the next tap is silenced by the
  // component alone. The count of 4 below covers both silent taps.
  game.Asset<nelva::BoolGameEvent>("TapOn")->Raise(true);
  Controller<nelva::TapGestureController>("Input/Tap")->SetEnabled(false);
  Tap(kMiddle);
  EXPECT_EQ(taps.raised.size(), 4u);
  Controller<nelva::TapGestureController>("Input/Tap")->SetEnabled(true);
  Tap(kMiddle);
  EXPECT_EQ(taps.raised.size(), 5u);
}

TEST_F(InputTest, AnEventOfAnotherTypeIsAWiringErrorReportedOnce) {
  game.Load("main");
  game.Frame();
  auto* tap = Controller<nelva::TapGestureController>("Input/Tap");
  // Replaces the event set by the scene with one that carries a float instead of a bool. The
  // assignment itself is accepted; the mismatch is reported when a tap comes to raise it.
  tap->OnGestureRegistered = game.Asset<nelva::Vector2FloatGameEvent>("Pinched");
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_TRUE(taps.raised.empty());
  EXPECT_TRUE(pinches.raised.empty()) << "the wrong event is not raised either";
  // Two taps, one error: the report is not repeated for each gesture.
  EXPECT_EQ(game.Errors(), 1);
  EXPECT_TRUE(game.Logged(
      "Input/Tap (TapGestureController): OnGestureRegistered is Pinched of type com.ZEK.GameEvents.Vector2FloatGameEvent, "
      "but this controller raises a com.ZEK.GameEvents.Vector2BoolGameEvent",
      engine::LogLevel::Error));
}

TEST_F(InputTest, InterfaceNamesDecideWhetherATapReachesTheWorld) {
  game.Load("main");
  game.Frame();
  // On a screen of 540 by 960 the panels start at y = 960 * 0.75 = 720 and meet at x = 270, so
  // both points are in the top quarter, one on each panel.
  const Vector2 passThrough{100, 900}, noPass{400, 900};
  // There are three answers: false lets the gesture through, true stops it, and no value means the
  // object has no say, as with the box.
  EXPECT_EQ(nelva::InputSystem::CaptureGestureHandler(*game.FindObject("Canvas/PassThroughPanel")), false);
  EXPECT_EQ(nelva::InputSystem::CaptureGestureHandler(*game.FindObject("Canvas/NoPassPanel")), true);
  EXPECT_EQ(nelva::InputSystem::CaptureGestureHandler(*game.FindObject("Box")), std::nullopt);

  Tap(noPass);
  EXPECT_TRUE(taps.raised.empty()) << "stopped by the panel";
  Tap(passThrough);
  ASSERT_EQ(taps.raised.size(), 1u);
  // The event is raised although a panel lies under the finger; the flag is false because no
  // touchable was hit behind it.
  EXPECT_EQ(taps.raised[0], std::make_tuple(passThrough, false));

  // Through, but over the interface: a tap that bypasses the interface ignores it; a tap elsewhere still counts.
  Controller<nelva::TapGestureController>("Input/Tap")->byPassUI = true;
  // The same point raised the event a moment ago. With the bypass set it is ignored, so the count
  // stays at 1.
  Tap(passThrough);
  EXPECT_EQ(taps.raised.size(), 1u);
  Tap(kCorner);
  EXPECT_EQ(taps.raised.size(), 2u);
}

TEST_F(InputTest, PinchAndTwistStepsRaiseTheirFactorAndDegrees) {
  game.Load("main");
  game.Frame();
  // Two fingers 200 px apart about the middle; their line turns by 0.1 rad, then they spread by 10%.
  auto place = [&](float radius, float angle) {
    const Vector2 offset{radius * std::cos(angle), radius * std::sin(angle)};
    // Both fingers move before the frame runs, on opposite sides of the middle. The recognisers
    // thus see a single step with the centre unmoved; a frame in between would show a shifted
    // centre and a changed distance.
    Fingers().MoveFinger(1, kMiddle - offset);
    Fingers().MoveFinger(2, kMiddle + offset);
    game.Frame();
  };
  Fingers().PressFinger(1, kMiddle - Vector2(100, 0));
  Fingers().PressFinger(2, kMiddle + Vector2(100, 0));
  // Gives the recognisers a starting pose, 200 px apart at angle 0, against which the next step is
  // measured.
  game.Frame();
  place(100, 0.1f);
  ASSERT_EQ(turns.raised.size(), 1u);
  // The turn is given in degrees: 0.1 rad * 180 / pi = 5.729578. The distance is still 200 px, so
  // no pinch is raised with it.
  EXPECT_NEAR(std::get<1>(turns.raised[0]), 5.729578f, 1e-3f);
  EXPECT_EQ(std::get<0>(turns.raised[0]), kMiddle);
  EXPECT_TRUE(pinches.raised.empty());
  place(110, 0.1f);
  ASSERT_EQ(pinches.raised.size(), 1u);
  // The factor is the new distance over the old one: 220 / 200 = 1.1.
  EXPECT_NEAR(std::get<1>(pinches.raised[0]), 1.1f, 1e-4f);
  EXPECT_NEAR(std::get<1>(turns.raised.back()), 0, 1e-3f) << "a twist step without a turn";
  // Lifting ends both gestures: ends raise nothing.
  const std::size_t turned = turns.raised.size();
  Fingers().ReleaseFinger(1, kMiddle);
  Fingers().ReleaseFinger(2, kMiddle);
  game.Frame();
  EXPECT_EQ(turns.raised.size(), turned);
  EXPECT_EQ(pinches.raised.size(), 1u);
}

TEST_F(InputTest, ADragCallsItsTargetsInTurnAndLetsThemGoAtTheEnd) {
  game.Load("main");
  game.Frame();
  auto* target = game.Find<Draggable>("Box");
  auto* drag = Controller<nelva::DragGestureController>("Input/Drag");

  // Held still and lifted: begun and ended, never dragged.
  Hold(kMiddle, 30);
  EXPECT_EQ(target->CurrentState(), DragState::Begun);
  ASSERT_EQ(drag->draggables.size(), 1u);
  Fingers().ReleaseFinger(0, kMiddle);
  game.Frame();
  // Lifting without a move leaves the state at Begun, while the controller still lets go of its
  // target. Finished is reached only by way of BeingDragged, as the second press shows.
  EXPECT_EQ(target->CurrentState(), DragState::Begun);
  EXPECT_TRUE(drag->draggables.empty());
  ASSERT_EQ(presses.raised.size(), 2u);
  // The event carries the controller's own recogniser, so a listener can read the state of the
  // press from it.
  EXPECT_EQ(std::get<0>(presses.raised[0]), drag->recognizer);
  EXPECT_TRUE(taps.raised.empty()) << "the tap is exclusive with the drag";

  // The next press: no new drag is logged, but its first step drags.
  Hold(kMiddle, 30);
  // Still 1 after two presses: the target was left at Begun by the first, so the second does not
  // count as a new drag.
  EXPECT_EQ(Count("New drag over Box"), 1);
  Fingers().MoveFinger(0, kMiddle + Vector2(30, 0));
  game.Frame();
  EXPECT_EQ(target->CurrentState(), DragState::BeingDragged);
  Fingers().ReleaseFinger(0, kMiddle + Vector2(30, 0));
  game.Frame();
  EXPECT_EQ(target->CurrentState(), DragState::Finished);
  EXPECT_TRUE(game.Logged("Drag finished over Box"));
  // The 2 raises of the first press plus 3 from this one.
  EXPECT_EQ(presses.raised.size(), 5u) << "begin, step and end";

  // A press off the box drags nothing but still raises the event.
  Hold(kCorner, 30);
  EXPECT_TRUE(drag->draggables.empty());
  // Only the begin is added, 5 + 1 = 6: the finger stays down and still, and holding it for
  // further frames raises nothing more.
  EXPECT_EQ(presses.raised.size(), 6u);
}

}  // namespace
