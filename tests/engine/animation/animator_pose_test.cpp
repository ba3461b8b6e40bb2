// What animators write and which events they fire.

#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"

namespace animation_testing {
namespace {

using engine::LogLevel;

// Entry lists its event at 0.5 before the one at 0, and the tests still expect "started" before
// "ended": events fire by time, not by their place in the list. The layer names no default state,
// so it begins in the first one listed, Hidden, which has no clip and so animates nothing. Both
// transitions start from "*" and hang on triggers, so a test can enter either state from wherever
// the animator is.
constexpr std::string_view kPopup = R"([
  {"$type": "AnimationClip", "$name": "Entry", "length": 0.5,
   "curves": [{"component": "AnimProbe", "field": "alpha", "keys": [[0, 0], [0.5, 1]]},
              {"path": "Frame", "fields": ["scale.x", "scale.y"], "keys": [[0, 0.8], [0.5, 1]]}],
   "events": [{"time": 0.5, "method": "TweenEnded"}, {"time": 0, "method": "TweenStarted"}]},
  {"$type": "AnimationClip", "$name": "Ticks", "length": 0.5, "loop": true,
   "events": [{"time": 0, "method": "Mark", "arg": "a"}, {"time": 0.25, "method": "Step", "arg": 1},
              {"time": 0.25, "method": "Arrive"}]},
  {"$type": "AnimatorController", "$name": "Controller",
   "parameters": {"Entry_": "trigger", "Ticks": "trigger"},
   "layers": [{"name": "Base", "states": {"Hidden": {}, "Entry_": {"clip": "Entry"}, "Ticks": {"clip": "Ticks"}},
               "transitions": [{"from": "*", "to": "Entry_", "when": "Entry_"},
                               {"from": "*", "to": "Ticks", "when": "Ticks"}]}]}
])";

using Calls = std::vector<std::string>;

TEST_F(AnimationTest, PlayAtTheEndThenUpdateByZeroSamplesTheEndPoseWithoutEvents) {
  Start(kPopup);
  // The last argument is a normalised time: 1 means the end of the clip, 0.5 seconds in. Play only
  // moves the state there; the pose is written by the update that follows, even though that update
  // adds no time.
  animator->Play("Entry_", 0, 1);
  animator->Update(0);
  EXPECT_FLOAT_EQ(probe->alpha, 1);
  EXPECT_FLOAT_EQ(game.FindObject("Popup/Frame")->localScale.x, 1);
  // The curve on Frame names scale.x and scale.y only, so the remaining element has to keep the
  // value it had before.
  EXPECT_FLOAT_EQ(game.FindObject("Popup/Frame")->localScale.z, 1) << "z is not animated";
  animator->Update(0.1f);  // the end was jumped to, not passed
  EXPECT_EQ(probe->calls, Calls{});
}

TEST_F(AnimationTest, EventsFireOnceEachInOrderAcrossLongUpdatesAndLoops) {
  Start(kPopup);
  animator->SetTrigger("Entry_");
  // An update by zero still takes the transition and writes the first frame of the new state:
  // alpha 0 and a scale of 0.8.
  animator->Update(0);
  EXPECT_FLOAT_EQ(probe->alpha, 0);
  EXPECT_FLOAT_EQ(game.FindObject("Popup/Frame")->localScale.y, 0.8f);
  EXPECT_EQ(probe->calls, Calls{}) << "an update by zero fired an event";
  // The event at time 0 waits for the first update that moves time on. This one covers 0 to 0.25,
  // so it fires "started", and alpha is halfway between its keys at 0 and 0.5.
  animator->Update(0.25f);
  EXPECT_EQ(probe->calls, Calls{"started"});
  EXPECT_NEAR(probe->alpha, 0.5f, 1e-5f);
  // Ten seconds run far past the end of a clip of 0.5 that does not loop. The event at 0.5 fires
  // as the end is passed, and the further second must not fire it again, while the pose stays at
  // the last key.
  animator->Update(10);
  animator->Update(1);
  EXPECT_EQ(probe->calls, (Calls{"started", "ended"}));
  EXPECT_FLOAT_EQ(probe->alpha, 1);

  // A looping clip fires its events once a pass. "Arrive" has no receiver yet: logged once.
  probe->calls.clear();
  animator->SetTrigger("Ticks");
  animator->Update(0);
  // 1.25 seconds are two and a half passes of 0.5. "a" falls at 0, 0.5 and 1, and "1" at 0.25,
  // 0.75 and 1.25, so an event exactly at the end of the update's span belongs to that update.
  animator->Update(1.25f);
  EXPECT_EQ(probe->calls, (Calls{"a", "1", "a", "1", "a", "1"}));
  // The receiver is added while the clip is already playing, so the animator has to find it at a
  // later event and may not settle for having found none before.
  auto* late = game.FindObject("Popup")->AddComponent<Latecomer>();
  probe->calls.clear();
  // The event at 1.25 fired in the update before and must not come again. This span holds "a" at
  // 1.5 and "1" at 1.75, with one Arrive beside the latter.
  animator->Update(0.5f);  // 1.25 -> 1.75
  EXPECT_EQ(probe->calls, (Calls{"a", "1"}));
  EXPECT_EQ(late->arrivals, 1);
  // Arrive came up three times without a receiver, at 0.25, 0.75 and 1.25. A single log line shows
  // that the report is not repeated on each pass.
  int unheard = 0;
  for (const auto& line : game.Lines()) unheard += line.text.find("method Arrive") != std::string::npos;
  EXPECT_EQ(unheard, 1);
}

TEST_F(AnimationTest, AnEventMayPlayItsOwnAnimatorAgain) {
  Start(kPopup);
  // The handler runs inside the outer Update, from the event at 0.5, and changes the state through
  // a nested Update. The animator must therefore cope with its current state and clip being
  // replaced while it is still handing out events.
  probe->onEnded = [this] {
    animator->SetTrigger("Ticks");
    animator->Update(0);
  };
  animator->SetTrigger("Entry_");
  animator->Update(0);
  // The outer update goes 0.25 seconds beyond the event. That rest is not spent on Ticks, or "a"
  // and "1" would already be among the calls here; they come with the next update, which starts
  // Ticks from 0.
  animator->Update(0.75f);
  EXPECT_EQ(State(), "Ticks");
  EXPECT_EQ(probe->calls, (Calls{"started", "ended"}));
  animator->Update(0.25f);
  EXPECT_EQ(probe->calls, (Calls{"started", "ended", "a", "1"}));
}

TEST_F(AnimationTest, AnEventThatThrowsIsLoggedAndTheNextOnesStillFire) {
  // Both events stand at the same time and fire in the order listed, so the one that throws comes
  // first. Its exception must neither leave the frame nor keep the second event from being called.
  Start(R"([
    {"$type": "AnimationClip", "$name": "Calls", "length": 1,
     "events": [{"time": 0.5, "method": "Mark", "arg": "throw"}, {"time": 0.5, "method": "Mark", "arg": "after"}]},
    {"$type": "AnimatorController", "$name": "Controller", "layers": [{"states": {"Only": {"clip": "Calls"}}}]}
  ])");
  // A frame is a sixtieth of a second, so 40 frames reach about 0.67: past the events at 0.5 and
  // short of the clip's end at 1.
  game.Frame(40);
  EXPECT_EQ(probe->calls, Calls{"after"});
  EXPECT_TRUE(game.Logged("a handler failed (in the animation event Mark of Popup", LogLevel::Exception));
}

TEST_F(AnimationTest, SpeedZeroHoldsTheFirstFrameUntilPlayedOn) {
  Start(kPopup);
  animator->SetTrigger("Entry_");
  animator->Update(0);
  // With speed 0 the thirty frames add no time, so the pose stays at the first key and even the
  // event at time 0 is held back.
  animator->speed = 0;
  game.Frame(30);
  EXPECT_FLOAT_EQ(probe->alpha, 0);
  EXPECT_EQ(probe->calls, Calls{});
  animator->speed = 1;
  // Entry_ is already the current state. Forty frames at speed 1 then cover its whole 0.5 seconds,
  // and each event must be heard once, with none lost or doubled by the pause.
  animator->Play("Entry_");
  game.Frame(40);
  EXPECT_EQ(probe->calls, (Calls{"started", "ended"}));
  EXPECT_FLOAT_EQ(probe->alpha, 1);
  animator->SetEnabled(false);  // what a window does at the end of its transition: the pose stays
  // The trigger would lead to Ticks from any state. As the animator is disabled, the frames
  // neither take the transition nor fire an event, and alpha keeps what was last written.
  animator->SetTrigger("Ticks");
  game.Frame(30);
  EXPECT_FLOAT_EQ(probe->alpha, 1);
  EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(AnimationTest, CurvesBindByPathToFieldsOfEachKindAndToTheTransform) {
  // Eight of the ten curves find their field. A component may be given by its short or its full
  // type name, a curve without one addresses the object itself, and a single key makes a constant.
  // The last two fail in different ways: one path leads to no object, and Frame has no AnimProbe.
  Start(R"([
    {"$type": "AnimationClip", "$name": "Everything", "length": 1,
     "curves": [{"component": "AnimProbe", "field": "visible", "keys": [[0, 0], [1, 1]]},
                {"component": "AnimProbe", "field": "count", "keys": [[0, 0], [1, 10]]},
                {"component": "AnimProbe", "fields": ["offset.y", "tint.a"], "keys": [[0, 0.25]]},
                {"path": "Frame/Inner", "component": "Test.Animation.AnimProbe", "field": "alpha", "keys": [[0, 0.3]]},
                {"path": "Frame", "field": "position.y", "keys": [[0, 5]]},
                {"path": "Frame", "field": "rotation.z", "keys": [[0, 90]]},
                {"path": "Frame", "field": "active", "keys": [[0, 1], [1, 0]]},
                {"path": "Hidden", "field": "position.x", "keys": [[0, 3]]},
                {"path": "Nobody", "field": "position.x", "keys": [[0, 3]]},
                {"path": "Frame", "component": "AnimProbe", "field": "alpha", "keys": [[0, 3]]}]},
    {"$type": "AnimatorController", "$name": "Controller", "parameters": {},
     "layers": [{"states": {"All": {"clip": "Everything"}}}]}
  ])");
  // The errors are counted before the first Update of the test, so curves are bound, and failures
  // reported, during the start. The failures must not stop the other curves from working.
  EXPECT_EQ(game.Errors(), 2);
  EXPECT_TRUE(game.Logged("no object at that path", LogLevel::Error));
  EXPECT_TRUE(game.Logged("has no such component", LogLevel::Error));
  // Keys of two numbers have flat tangents, so a quarter of the way gives 3s^2 - 2s^3 = 0.15625,
  // not 0.25. For visible that counts as false; active runs from 1 to 0, stands at 0.84375 and
  // counts as true.
  animator->Update(0.25f);
  EXPECT_FALSE(probe->visible);
  EXPECT_EQ(probe->count, 2);  // 1.5625 rounded
  EXPECT_FLOAT_EQ(probe->offset.y, 0.25f);
  EXPECT_FLOAT_EQ(probe->offset.x, 0);
  // The content calls the element tint.a, and the field keeps it as the w of a vector.
  EXPECT_FLOAT_EQ(probe->tint.w, 0.25f);
  EXPECT_FLOAT_EQ(inner->alpha, 0.3f);
  engine::SceneObject* frame = game.FindObject("Popup/Frame");
  EXPECT_FLOAT_EQ(frame->localPosition.y, 5);
  EXPECT_NEAR(engine::maths::EulerAngles(frame->localRotation).z, 90, 1e-3f);
  EXPECT_TRUE(frame->ActiveSelf());
  engine::SceneObject* hidden = game.FindObject("Popup/Hidden");
  EXPECT_FLOAT_EQ(hidden->localPosition.x, 3) << "an inactive object under the animator is still written";
  EXPECT_FALSE(hidden->ActiveSelf());
  // At 0.75 the eased value is 0.84375: visible turns true, count is 8.4375 rounded to 8, and
  // active is down to 0.15625, which switches Frame off.
  animator->Update(0.5f);
  EXPECT_TRUE(probe->visible);
  EXPECT_EQ(probe->count, 8);
  EXPECT_FALSE(frame->ActiveSelf());
  game.Frame(60);
  EXPECT_EQ(game.Errors(), 2) << "a binding that found nothing is logged once";
}

// Bones are posed by the elements of quaternions (what model files hold), written together and normalised, so
// that straight-line keys and cross-fades stay rotations.
TEST_F(AnimationTest, QuaternionCurvesTurnBonesAndCrossFadeAsNormalisedBlends) {
  // Keys of four numbers are time, value, in tangent and out tangent. Each tangent here equals the
  // slope between its two values over one second, which makes the segments straight lines. Still
  // lists w before z, so the elements of a rotation have to be gathered whatever their order.
  Start(R"([
    {"$type": "AnimationClip", "$name": "Turn", "length": 1,
     "curves": [{"path": "Frame/Inner", "field": "localRotation.z", "keys": [[0, 0, 0, 0.7071068], [1, 0.7071068, 0.7071068, 0]]},
                {"path": "Frame/Inner", "field": "localRotation.w", "keys": [[0, 1, 0, -0.2928932], [1, 0.7071068, -0.2928932, 0]]},
                {"path": "Frame/Inner", "fields": ["localPosition.y", "localScale.x"], "keys": [[0, 2]]}]},
    {"$type": "AnimationClip", "$name": "Still", "length": 1,
     "curves": [{"path": "Frame/Inner", "field": "localRotation.w", "keys": [[0, 1]]},
                {"path": "Frame/Inner", "field": "localRotation.z", "keys": [[0, 0]]}]},
    {"$type": "AnimatorController", "$name": "Controller", "parameters": {"Stop": "trigger"},
     "layers": [{"states": {"Turn": {"clip": "Turn"}, "Still": {"clip": "Still"}},
                 "transitions": [{"from": "Turn", "to": "Still", "when": "Stop", "duration": 1}]}]}
  ])");
  engine::SceneObject* bone = game.FindObject("Popup/Frame/Inner");
  // Halfway, z is 0.35355 and w is 0.85355, a quaternion of length 0.924. Only after normalising
  // is z 0.38268, the sine of 22.5 degrees, which is a turn by 45.
  animator->Update(0.5f);
  EXPECT_NEAR(engine::maths::EulerAngles(bone->localRotation).z, 45, 0.01f) << "halfway, normalised";
  EXPECT_NEAR(glm::length(bone->localRotation), 1, 1e-6f);
  EXPECT_EQ(bone->localPosition.y, 2);
  EXPECT_EQ(bone->localScale.x, 2);
  animator->Update(0.5f);
  EXPECT_NEAR(engine::maths::EulerAngles(bone->localRotation).z, 90, 0.01f);
  animator->SetTrigger("Stop");
  // The transition is taken here and the next update runs half of its one second. Turn holds its
  // end at 90 degrees and Still holds 0, so the blended elements are the same as in the middle of
  // Turn.
  animator->Update(0);
  animator->Update(0.5f);
  EXPECT_NEAR(engine::maths::EulerAngles(bone->localRotation).z, 45, 0.01f) << "half way through the cross-fade";
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(AnimationTest, TransitionsCrossFadeAndLayersBlendByWeight) {
  Start(R"([
    {"$type": "AnimationClip", "$name": "Zero", "curves": [{"component": "AnimProbe", "field": "alpha", "keys": [[0, 0]]}]},
    {"$type": "AnimationClip", "$name": "One",
     "curves": [{"component": "AnimProbe", "field": "alpha", "keys": [[0, 1]]},
                {"component": "AnimProbe", "field": "offset.x", "keys": [[0, 4]]}]},
    {"$type": "AnimationClip", "$name": "Low", "curves": [{"component": "AnimProbe", "field": "alpha", "keys": [[0, 0.2]]}]},
    {"$type": "AnimatorController", "$name": "Controller", "parameters": {"B": "trigger"},
     "layers": [{"name": "Base", "states": {"A": {"clip": "Zero"}, "B": {"clip": "One"}},
                 "transitions": [{"from": "A", "to": "B", "when": "B", "duration": 0.5}]},
                {"name": "Over", "weight": 0.5, "states": {"Low": {"clip": "Low"}}}]}
  ])");
  animator->Update(0);
  // The upper layer has weight 0.5 and goes over the base: 0 * 0.5 + 0.2 * 0.5 = 0.1.
  EXPECT_FLOAT_EQ(probe->alpha, 0.1f);
  animator->SetTrigger("B");
  animator->Update(0);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "B");
  animator->Update(0.25f);
  EXPECT_FLOAT_EQ(probe->alpha, 0.35f);  // half of 0..1 under half of 0.2
  EXPECT_FLOAT_EQ(probe->offset.x, 2) << "a value only the new state animates fades in from what it was";
  // Until the fade is complete the source stays the current state, and the target is seen only as
  // the next one.
  EXPECT_EQ(State(), "A");
  animator->Update(0.25f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(State(), "B");
  // The base layer is now fully at 1, with the upper layer still at half weight: 1 * 0.5 + 0.2 *
  // 0.5 = 0.6.
  EXPECT_FLOAT_EQ(probe->alpha, 0.6f);
  // At weight 0 the upper layer no longer contributes, but it still exists and is counted.
  animator->SetLayerWeight(1, 0);
  animator->Update(0);
  EXPECT_FLOAT_EQ(probe->alpha, 1);
  EXPECT_EQ(animator->LayerCount(), 2);
}

}  // namespace
}  // namespace animation_testing
