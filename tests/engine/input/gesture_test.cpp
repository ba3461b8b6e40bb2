#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/gesture_recognizer.h"
#include "engine/input/gesture_recognizers.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using State = GestureState;

/// Every state a recogniser called back with, and the values of its steps.
class Heard : public Object {
 public:
  void Listen(GestureRecognizer& recognizer) { recognizer.stateUpdated.Add({this, &Heard::Called}); }
  void Called(GestureRecognizer& recognizer) {
    states.push_back(recognizer.State());
    focus = recognizer.Focus();
    if (auto* scale = dynamic_cast<ScaleGestureRecognizer*>(&recognizer); scale && recognizer.State() == State::Changed) {
      scaled *= scale->ScaleMultiplier();
    }
    if (auto* rotate = dynamic_cast<RotateGestureRecognizer*>(&recognizer); rotate && recognizer.State() == State::Changed) {
      turned += rotate->RotationRadiansDelta();
    }
  }
  int Count(State state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }

  std::vector<State> states;
  Vector2 focus{0};
  float scaled = 1, turned = 0;
};

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }

  template <class T>
  T& Make(Heard*& heard) {
    T& recognizer = set.Create<T>();
    heard = game.Engine().objects.Add(std::make_unique<Heard>());
    heard->Listen(recognizer);
    return recognizer;
  }
  /// Frames of 1/60 s for `seconds`; the fingers fed before it take effect in the first.
  void Wait(double seconds) {
    for (int frame = 0; frame < std::max(1, static_cast<int>(std::lround(seconds * 60))); ++frame) {
      input.BeginFrame();
      now += 1.0 / 60;
      set.Update(input.Touches(), now);
    }
  }
  /// Slides a finger to `to` in `frames` even steps.
  void Slide(int finger, Vector2 from, Vector2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      input.MoveFinger(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Wait(1.0 / 60);
    }
  }

  testing_support::TestGame game;
  GestureSet set;
  Input input;
  double now = 0;
};

TEST_F(GestureTest, AQuickPressIsATapAHeldOneALongPressAndASlideAPan) {
  Heard *taps, *presses, *pans;
  Make<TapGestureRecognizer>(taps);
  LongPressGestureRecognizer& press = Make<LongPressGestureRecognizer>(presses);
  Make<PanGestureRecognizer>(pans);

  // A quick press that wobbles a little: a tap where the finger lifted, nothing else.
  input.PressFinger(0, {100, 200});
  Wait(0.05);
  Slide(0, {100, 200}, {106, 204}, 3);
  input.ReleaseFinger(0, {106, 204});
  Wait(0.1);
  EXPECT_EQ(taps->states, std::vector<State>{State::Ended});
  EXPECT_EQ(taps->focus, (Vector2{106, 204}));
  EXPECT_EQ(presses->states, std::vector<State>{State::Failed});
  EXPECT_TRUE(pans->states.empty());

  // Held still: the long press begins after its minimum duration, not before; the tap fails; the lift ends it.
  presses->states.clear();
  taps->states.clear();
  input.PressFinger(0, {300, 300});
  Wait(press.minimumDurationSeconds - 0.05);
  EXPECT_TRUE(presses->states.empty());
  Wait(0.1);
  EXPECT_EQ(presses->states, std::vector<State>{State::Began});
  Slide(0, {300, 300}, {340, 300}, 4);
  EXPECT_EQ(presses->Count(State::Changed), 4);
  EXPECT_EQ(press.Focus(), (Vector2{340, 300}));
  EXPECT_EQ(press.StartFocus(), (Vector2{300, 300}));
  input.ReleaseFinger(0, {340, 300});
  Wait(0.05);
  EXPECT_EQ(presses->states.back(), State::Ended);
  EXPECT_EQ(taps->states, std::vector<State>{State::Failed});
  // The pan also saw the slide: recognisers run side by side unless made exclusive.
  EXPECT_EQ(pans->states.front(), State::Began);
  EXPECT_EQ(pans->states.back(), State::Ended);

  // A slide at once: a pan from where it began, its deltas adding up; no tap, no long press.
  for (Heard* heard : {taps, presses, pans}) heard->states.clear();
  input.PressFinger(0, {100, 100});
  Wait(0.02);
  Slide(0, {100, 100}, {100, 160}, 6);
  EXPECT_EQ(pans->states.front(), State::Began);
  input.ReleaseFinger(0, {100, 160});
  Wait(0.02);
  EXPECT_EQ(pans->states.back(), State::Ended);
  EXPECT_EQ(taps->states, std::vector<State>{State::Failed});
  EXPECT_EQ(presses->states, std::vector<State>{State::Failed});
}

TEST_F(GestureTest, TwoTapsMakeADoubleTapOnlyWhenCloseInTimeAndPlace) {
  Heard *singles, *doubles;
  Make<TapGestureRecognizer>(singles);
  TapGestureRecognizer& twice = Make<TapGestureRecognizer>(doubles);
  twice.numberOfTapsRequired = 2;
  const auto tap = [this](Vector2 at) {
    input.PressFinger(0, at);
    Wait(0.05);
    input.ReleaseFinger(0, at);
    Wait(1.0 / 60);
  };

  tap({200, 200});
  Wait(0.15);
  tap({210, 205});
  EXPECT_EQ(singles->Count(State::Ended), 2);
  EXPECT_EQ(doubles->states, std::vector<State>{State::Ended});
  EXPECT_EQ(doubles->focus, (Vector2{210, 205}));

  // Too slow: the first tap's row fails; the late tap starts a new row, which the next quick tap completes.
  doubles->states.clear();
  Wait(0.5);
  tap({200, 200});
  Wait(twice.sequenceSeconds + 0.1);
  EXPECT_EQ(doubles->states, std::vector<State>{State::Failed});
  tap({200, 200});
  Wait(0.1);
  tap({202, 198});
  EXPECT_EQ(doubles->states, (std::vector<State>{State::Failed, State::Ended}));

  // Too far apart: no double tap.
  doubles->states.clear();
  Wait(0.5);
  tap({100, 100});
  Wait(0.1);
  tap({300, 100});
  EXPECT_EQ(doubles->Count(State::Ended), 0);
}

TEST_F(GestureTest, TwoFingersPinchAndTwistAboutTheirMiddle) {
  Heard *pinches, *twists;
  ScaleGestureRecognizer& scale = Make<ScaleGestureRecognizer>(pinches);
  RotateGestureRecognizer& rotate = Make<RotateGestureRecognizer>(twists);

  // Spreading from 100 to 200 pixels apart: the steps multiply to 2, about the middle.
  input.PressFinger(1, {200, 400});
  input.PressFinger(2, {300, 400});
  Wait(0.05);
  for (int i = 1; i <= 10; ++i) {
    const float half = 50 + 5 * static_cast<float>(i);
    input.MoveFinger(1, {250 - half, 400});
    input.MoveFinger(2, {250 + half, 400});
    Wait(1.0 / 60);
  }
  EXPECT_EQ(pinches->states.front(), State::Began);
  EXPECT_NEAR(pinches->scaled, 2, 1e-4f);
  EXPECT_EQ(scale.Focus(), (Vector2{250, 400}));
  EXPECT_TRUE(twists->states.empty());  // spreading is no turn

  // Turning the pair a quarter turn counter-clockwise about the middle.
  for (int i = 1; i <= 9; ++i) {
    const float angle = glm::half_pi<float>() * static_cast<float>(i) / 9;
    const Vector2 out = Vector2{std::cos(angle), std::sin(angle)} * 100.0f;
    input.MoveFinger(1, Vector2{250, 400} - out);
    input.MoveFinger(2, Vector2{250, 400} + out);
    Wait(1.0 / 60);
  }
  EXPECT_NEAR(twists->turned, glm::half_pi<float>(), 1e-4f);
  EXPECT_NEAR(rotate.RotationRadians(), glm::half_pi<float>(), 1e-4f);
  EXPECT_NEAR(pinches->scaled, 2, 1e-3f);  // a turn keeps the distance

  // One finger lifts: both end.
  input.ReleaseFinger(2, {250, 500});
  Wait(0.05);
  EXPECT_EQ(pinches->states.back(), State::Ended);
  EXPECT_EQ(twists->states.back(), State::Ended);

  // A zoom speed scales each step's change.
  input.ReleaseFinger(1, {250, 300});
  Wait(0.05);
  scale.zoomSpeed = 0.5f;
  pinches->scaled = 1;
  input.PressFinger(1, {200, 400});
  input.PressFinger(2, {300, 400});
  Wait(0.05);
  input.MoveFinger(2, {400, 400});  // 100 to 200 apart in one step
  Wait(1.0 / 60);
  EXPECT_NEAR(pinches->scaled, 1.5f, 1e-4f);
}

TEST_F(GestureTest, FingersOnCapturingObjectsNeverReachTheRecognisersAndExclusivePartnersWait) {
  SceneObject* passThrough = game.Engine().CreateObject("PassThroughPanel");
  SceneObject* noPass = game.Engine().CreateObject("NoPassButton");
  SceneObject* plain = game.Engine().CreateObject("Button");
  // Left third: a pass-through panel, middle: a no-pass button, right: a plain button, top: nothing.
  set.SetHitTest([=](Vector2 point) -> SceneObject* {
    if (point.y > 800) return nullptr;
    return point.x < 180 ? passThrough : point.x < 360 ? noPass : plain;
  });
  set.SetCaptureRule([](const SceneObject& object) -> std::optional<bool> {
    if (object.Name().starts_with("PassThrough")) return false;
    if (object.Name().starts_with("NoPass")) return true;
    return std::nullopt;
  });
  Heard* taps;
  Make<TapGestureRecognizer>(taps);
  for (Vector2 at : {Vector2{90, 400}, Vector2{270, 400}, Vector2{450, 400}, Vector2{270, 900}}) {
    input.PressFinger(0, at);
    Wait(0.05);
    input.ReleaseFinger(0, at);
    Wait(0.05);
  }
  ASSERT_EQ(taps->Count(State::Ended), 2);
  EXPECT_EQ(taps->focus, (Vector2{270, 900}));

  // A finger captured when it went down stays captured wherever it goes.
  Heard* pans;
  PanGestureRecognizer& pan = Make<PanGestureRecognizer>(pans);
  input.PressFinger(0, {270, 400});
  Wait(0.02);
  Slide(0, {270, 400}, {90, 900}, 6);
  input.ReleaseFinger(0, {90, 900});
  Wait(0.02);
  EXPECT_TRUE(pans->states.empty());

  // A long press exclusive with the pan: while it runs the pan cannot begin; allowed again, it can.
  Heard* presses;
  LongPressGestureRecognizer& press = Make<LongPressGestureRecognizer>(presses);
  press.DisallowSimultaneousExecution(pan);
  EXPECT_FALSE(pan.RunsWith(press));
  const auto holdAndSlide = [&] {
    input.PressFinger(0, {90, 900});
    Wait(press.minimumDurationSeconds + 0.05);
    Slide(0, {90, 900}, {150, 900}, 5);
    input.ReleaseFinger(0, {150, 900});
    Wait(0.02);
  };
  holdAndSlide();
  EXPECT_EQ(presses->states.front(), State::Began);
  EXPECT_EQ(presses->Count(State::Changed), 5);
  EXPECT_EQ(pans->states, std::vector<State>{State::Failed});

  press.AllowSimultaneousExecution(pan);
  pans->states.clear();
  holdAndSlide();
  EXPECT_EQ(pans->states.front(), State::Began);

  // Disabled, a recogniser sees nothing, and enabled again it waits for a new finger.
  pans->states.clear();
  pan.SetEnabled(false);
  input.PressFinger(0, {90, 900});
  Wait(0.02);
  Slide(0, {90, 900}, {90, 850}, 3);
  pan.SetEnabled(true);
  Slide(0, {90, 850}, {90, 800}, 3);
  input.ReleaseFinger(0, {90, 800});
  Wait(0.02);
  EXPECT_TRUE(pans->states.empty());
}

}  // namespace
