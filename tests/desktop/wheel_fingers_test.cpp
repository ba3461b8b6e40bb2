/*
 * Feeds wheel pinch and twist notches through WheelFingers into a real GestureSet and checks what
 * its recognisers report. Each Frame opens an input frame, moves a 60 Hz clock on and hands the
 * made-up touches to the set. The scale and rotate recognisers then call Steps::Heard, which
 * gathers their changes for the test to read.
 */
#include "desktop/wheel_fingers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/gesture_recognizers.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// The wheel's notches through the two fingers into real recognisers, as the phone feeds them.
class WheelFingersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    steps = game.Engine().objects.Add(std::make_unique<Steps>());
    scale.stateUpdated.Add({steps, &Steps::Heard});
    rotate.stateUpdated.Add({steps, &Steps::Heard});
  }
  // Add notches before calling this: BeginFrame comes first, and Touches reads the input after it.
  void Frame() {
    input.BeginFrame();
    now += 1.0 / 60;
    set.Update(fingers.Touches(input, {270, 480}, now), now);
  }

  /// Multiplies the pinch steps, adds the twist steps (degrees).
  struct Steps : Object {
    void Heard(GestureRecognizer& recognizer) {
      if (recognizer.State() == GestureState::Ended) ++ended;
      if (recognizer.State() != GestureState::Changed) return;
      focus = recognizer.Focus();
      if (auto* pinch = dynamic_cast<ScaleGestureRecognizer*>(&recognizer)) scaled *= pinch->ScaleMultiplier();
      if (auto* twist = dynamic_cast<RotateGestureRecognizer*>(&recognizer))
        turned += glm::degrees(twist->RotationRadiansDelta());
    }
    float scaled = 1, turned = 0;
    Vector2 focus{0};
    int ended = 0;
  };

  testing_support::TestGame game;
  Input input;
  GestureSet set;
  // Both references point into set, so set must stay declared above them: members are initialised
  // in declaration order.
  ScaleGestureRecognizer& scale = set.Create<ScaleGestureRecognizer>();
  RotateGestureRecognizer& rotate = set.Create<RotateGestureRecognizer>();
  desktop::WheelFingers fingers;
  Steps* steps = nullptr;
  double now = 0;
};

TEST_F(WheelFingersTest, NotchesPinchAndTwistAboutThePointerWithNoNotchLostAndTheFingersLiftAfter) {
  input.SetPointer({100, 700});
  for (int notch = 0; notch < 3; ++notch) {
    input.AddPinch(1);
    Frame();
    Frame();
  }
  EXPECT_NEAR(steps->scaled, std::pow(desktop::WheelFingers::kSpreadPerPinch, 3.0f), 1e-4f);
  EXPECT_EQ(steps->focus, (Vector2{100, 700}));
  EXPECT_TRUE(input.Touches().empty());  // the interface never sees the wheel's fingers

  input.AddPinch(-1);
  input.AddTwist(15);
  Frame();
  Frame();
  // Steps is not reset in between, so three notches in and one out leave the factor to the power
  // of 3 - 1 = 2.
  EXPECT_NEAR(steps->scaled, std::pow(desktop::WheelFingers::kSpreadPerPinch, 2.0f), 1e-4f);
  EXPECT_NEAR(steps->turned, 15, 1e-3f);

  for (int frame = 0; frame < 20; ++frame) Frame();
  // Both recognisers add to this one count, after 20 frames without a notch, a third of a second.
  EXPECT_EQ(steps->ended, 2);
  EXPECT_EQ(scale.State(), GestureState::Possible);

  // Without a pointer (a script's pinch), about the middle of the screen.
  desktop::WheelFingers fresh;
  Input script;
  script.AddPinch(2);
  script.BeginFrame();
  const auto touches = fresh.Touches(script, {270, 480}, 0);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ((touches[0].position + touches[1].position) / 2.0f, (Vector2{270, 480}));
}

}  // namespace
