// Parameters, transitions and states of the animator.

#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"

namespace animation_testing {
namespace {

// Idle loops; Walk, Wave and Open play once. "Go" only leads out of Walk.
constexpr std::string_view kMachine = R"([
  {"$type": "AnimationClip", "$name": "Second", "length": 1},
  {"$type": "AnimationClip", "$name": "Loop", "length": 1, "loop": true},
  {"$type": "AnimatorController", "$name": "Controller",
   "parameters": {"speed": "float", "waves": "int", "busy": ["bool", true], "open": "bool", "Go": "trigger",
                  "Reset": "trigger"},
   "layers": [{"name": "Base", "default": "Idle",
     "states": {"Idle": {"clip": "Loop"}, "Walk": {"clip": "Second"}, "Wave": {"clip": "Second", "speed": 2},
                "Open": {"clip": "Second"}, "Run": {}},
     "transitions": [
       {"from": "*", "to": "Idle", "when": "Reset"},
       {"from": "*", "to": "Open", "when": "open"},
       {"from": "Idle", "to": "Walk", "when": "speed > 0.5"},
       {"from": "Walk", "to": "Idle", "when": ["speed < 0.1"]},
       {"from": "Walk", "to": "Run", "when": "Go"},
       {"from": "Idle", "to": "Wave", "when": ["waves == 2", "!busy"], "exitTime": 0.5},
       {"from": "Wave", "to": "Idle", "exitTime": 1}]}]}
])";

TEST_F(AnimationTest, TriggersStaySetUntilATransitionConsumesThem) {
  Start(kMachine);
  EXPECT_EQ(State(), "Idle");
  // Idle has no transition on Go, so the trigger stays set through ten frames instead of lapsing
  // at the end of an update.
  animator->SetTrigger("Go");  // nothing leads out of Idle on it
  game.Frame(10);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("speed", 1);
  animator->Update(0);
  EXPECT_EQ(State(), "Walk");
  animator->Update(0);  // the trigger set long ago is taken now, and only once
  EXPECT_EQ(State(), "Run");
  // Speed is still 1, so Idle leads straight on to Walk. Seeing Idle in between proves that an
  // update stops after one transition, even when the next condition already holds.
  animator->SetTrigger("Reset");
  animator->Update(0);
  EXPECT_EQ(State(), "Idle");  // one transition a layer an update
  animator->Update(0);
  EXPECT_EQ(State(), "Walk");
  animator->Update(0);
  EXPECT_EQ(State(), "Walk") << "Go was consumed";

  // Any-state transitions on a trigger restart the state they lead to; on a bool they do not.
  animator->SetTrigger("Go");
  animator->Update(0);
  ASSERT_EQ(State(), "Run");
  animator->SetBool("open", true);
  // Time is advanced before the transition is taken, and Open begins at 0: the 0.25 of this update
  // is not credited to it. That is why the next 0.5 gives exactly 0.5.
  animator->Update(0.25f);
  EXPECT_EQ(State(), "Open");
  animator->Update(0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "a bool any-state transition restarted";
  // Resetting a trigger that is not set does nothing, and one that is set and then reset before an
  // update must not lead anywhere.
  animator->ResetTrigger("Reset");
  animator->SetTrigger("Reset");
  animator->ResetTrigger("Reset");
  animator->Update(0);
  EXPECT_EQ(State(), "Open");
  animator->SetBool("open", false);
  // 0.3 lies between the bounds 0.1 and 0.5, so no condition on speed holds and Idle stays put
  // while its time runs to 0.5.
  animator->SetFloat("speed", 0.3f);
  animator->Play("Idle");
  animator->Update(0.5f);
  // The transition from "*" leads to Idle while Idle is playing. On a trigger it starts the state
  // afresh, so the time falls from 0.5 to 0.
  animator->SetTrigger("Reset");
  animator->Update(0);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "a trigger did not restart the state";
}

TEST_F(AnimationTest, ConditionsOnEachParameterTypeAndExitTimes) {
  Start(kMachine);
  animator->SetInteger("waves", 2);
  // The time passes 0.5 and waves is 2, but the parameter busy is declared with an initial value
  // of true. All conditions in a list must hold, so nothing happens.
  animator->Update(0.75f);
  EXPECT_EQ(State(), "Idle") << "busy is still true";
  animator->SetBool("busy", false);
  animator->Update(0.5f);  // 0.75 -> 1.25: a looping state leaves as it passes 0.5 in some pass
  EXPECT_EQ(State(), "Idle");
  // From 1.25 to 1.75 the loop passes 0.5 of its second pass, at 1.5, and with both conditions
  // true the transition is taken.
  animator->Update(0.5f);
  EXPECT_EQ(State(), "Wave");
  EXPECT_EQ(animator->GetInteger("waves"), 2);
  EXPECT_FALSE(animator->GetBool("busy"));

  // Wave plays at twice the speed and leaves at its end.
  animator->Update(0.25f);
  EXPECT_EQ(State(), "Wave");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Without this the condition waves == 2 would still hold when Wave returns to Idle, and a later
  // update could lead into Wave again.
  animator->SetInteger("waves", 3);
  // Twice the speed turns two updates of 0.25 into one whole pass of the clip. The exit time of 1
  // counts as reached when the time is exactly 1, and no other condition is needed.
  animator->Update(0.25f);
  EXPECT_EQ(State(), "Idle");

  animator->SetFloat("speed", 0.5f);  // not above 0.5
  animator->Update(0.1f);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("speed", 0.6f);
  animator->Update(0.1f);
  EXPECT_EQ(State(), "Walk");
  animator->SetFloat("speed", 0.1f);  // not below 0.1
  animator->Update(0.1f);
  EXPECT_EQ(State(), "Walk");
  animator->SetFloat("speed", 0.05f);
  animator->Update(0.1f);
  EXPECT_EQ(State(), "Idle");

  // Names of nothing or of another type are ignored.
  animator->SetBool("speed", true);
  animator->SetTrigger("missing");
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.05f);
  EXPECT_TRUE(game.Logged("no parameter \"missing\"", engine::LogLevel::Warning));
}

TEST_F(AnimationTest, DampedFloatsConvergeWithoutOvershooting) {
  Start(kMachine);
  float previous = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // The last two arguments are the damping time and the time passed. The long frame takes 0.2
    // seconds, twice the damping time, which is where a plain step in proportion to time would
    // shoot past the target.
    animator->SetFloat("speed", 1, 0.1f, frame % 7 == 3 ? 0.2f : 1.0f / 60);  // a long frame now and then
    const float now = animator->GetFloat("speed");
    EXPECT_GE(now, previous);
    EXPECT_LE(now, 1.0f);
    previous = now;
  }
  EXPECT_GT(previous, 0.999f);
  for (int frame = 0; frame < 30; ++frame) {
    // Each step now lasts ten times the damping time and the target lies below the value, so the
    // same limit is tested in the other direction.
    animator->SetFloat("speed", -2, 0.05f, 0.5f);
    EXPECT_GE(animator->GetFloat("speed"), -2.0f);
  }
  EXPECT_NEAR(animator->GetFloat("speed"), -2.0f, 1e-4f);
  animator->SetFloat("speed", 3, 0.1f, 0);  // no time passed: no change
  EXPECT_NEAR(animator->GetFloat("speed"), -2.0f, 1e-4f);
}

TEST_F(AnimationTest, PlayJumpsAtOnceAndHasStateKnowsTheLayers) {
  Start(kMachine);
  animator->SetFloat("speed", 0.3f);  // neither leaves Walk nor enters it
  EXPECT_TRUE(animator->HasState(0, "Wave"));
  EXPECT_FALSE(animator->HasState(0, "Swim"));
  // The controller has a single layer, number 0. Asking about a layer that does not exist answers
  // false.
  EXPECT_FALSE(animator->HasState(1, "Wave"));
  // Play takes effect without an Update: the state info read right after it already shows Walk at
  // half its length.
  animator->Play("Walk", 0, 0.5f);
  engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Walk"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_FALSE(info.loop);
  animator->Update(0.25f);
  animator->Play("Walk");  // already playing: left be
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  animator->Play("Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
  // An unknown name leaves the current state as it is and logs a warning.
  animator->Play("Swim");
  EXPECT_EQ(State(), "Idle");
  EXPECT_TRUE(game.Logged("no state \"Swim\"", engine::LogLevel::Warning));
}

TEST_F(AnimationTest, TheEngineAdvancesEnabledAnimatorsBySpeedAndDisabledOnesNotAtAll) {
  Start(kMachine);
  // Thirty frames of a sixtieth of a second are half of the clip's one second.
  game.Frame(30);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  animator->SetEnabled(false);
  // This sets the controller's parameter named "speed", which is the condition for leaving Idle.
  // The member animator->speed used below is another thing, the rate of playback.
  animator->SetFloat("speed", 1);
  game.Frame(30);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  EXPECT_EQ(State(), "Idle") << "a disabled animator took a transition";
  animator->SetEnabled(true);
  animator->speed = 0;
  game.Frame(30);
  EXPECT_EQ(State(), "Walk") << "speed 0 still takes transitions";
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  animator->speed = 2;
  // Fifteen frames are 0.25 seconds, which at speed 2 moves Walk on by 0.5. Switching off the
  // object afterwards must stop the animator just as disabling it did.
  game.Frame(15);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  game.FindObject("Popup")->SetActive(false);
  game.Frame(15);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace animation_testing
