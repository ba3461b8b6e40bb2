// Timelines loaded from content and played under a TimelinePlayerController: its fixed steps, jumps, pauses and
// the game's tracks that hold, act and raise.

#include "game/flow/timeline/timeline_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "flow_layer_support.h"
#include "game/flow/timeline/stepped_timeline_player.h"
#include "game/flow/timeline/timeline_launcher.h"
#include "game/flow/timeline/timeline_player_controller.h"
#include "game/foundation/events/custom_game_events.h"
#include "support/test_game.h"

namespace {

using flow_layer_test::Take;
using Lines = std::vector<std::string>;

// Turns calls from events, callbacks and delegates into lines of the shared notes, so they appear
// in order among the lines of the probe tracks.
class Recorder : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Recorder>& type) {
    // Note and Heard are described because the scene binds them by name. Ended is bound in code
    // through a member pointer and needs no entry.
    type.Base<engine::Component>().Method("Note", &Recorder::Note).Method("Heard", &Recorder::Heard);
  }
  void Note(std::string text) { flow_layer_test::notes.push_back(text); }
  // Reads the timeline's name, so an event bound to it must carry a timeline.
  void Heard(engine::Ref<engine::TimelineAsset> timeline) { flow_layer_test::notes.push_back("heard " + timeline->Name()); }
  void Ended() { flow_layer_test::notes.push_back("ended"); }
};

// The probe tracks write the time of each evaluation, with the label of the clip that is active.
// Jumpy jumps to 2 s at its third evaluation. In Waiting the holding clip ends together with the
// timeline, which tests a hold with nothing after it. In Gate two waiting clips touch at 0.5. In
// Actions several clips start close together, overlap or name an ID without a handler.
constexpr const char* kAssets = R"([
  {"$type": "GameEvent", "$name": "Go"}, {"$type": "BoolGameEvent", "$name": "GoBool"},
  {"$type": "TimelineAssetGameEvent", "$names": ["Announce", "Change"]},
  {"$type": "TimelineDealer", "$name": "Dealer", "defaultTimeline": "Jumpy"},
  {"$type": "SceneActionReferenceListAsset", "$name": "Registry"},
  {"$type": "SceneActionReferenceIDAsset", "$names": ["A", "B", "Lamp", "Unknown"]},
  {"$type": "TimelineAsset", "$name": "Probe", "tracks": [{"$type": "Test.ProbeTrack", "clips": [{"start": 0, "end": 10, "label": "on"}]}]},
  {"$type": "TimelineAsset", "$name": "Jumpy", "tracks": [
    {"$type": "Test.ProbeTrack", "jumpAtEvaluation": 3, "jumpTo": 2.0, "clips": [{"start": 0, "end": 10, "label": "on"}]}]},
  {"$type": "TimelineAsset", "$name": "Waiting", "tracks": [
    {"$type": "Test.ProbeTrack", "clips": [{"start": 0, "end": 0.3, "label": "p"}]},
    {"$type": "WaitEventTimelineTrack", "clips": [{"start": 0.1, "end": 0.3, "gameEvent": {"_Event": "Go"}}]}]},
  {"$type": "TimelineAsset", "$name": "WaitingBool", "tracks": [
    {"$type": "WaitBoolEventTimelineTrack", "clips": [{"start": 0.1, "end": 0.2, "gameEvent": {"_Event": "GoBool"}}]}]},
  {"$type": "TimelineAsset", "$name": "Actions", "tracks": [
    {"$type": "SceneActionRefExecuterTimelineTrack", "clips": [
      {"start": 0.05, "end": 0.2, "sceneActionRefID": "A", "sceneActionRefList": "Registry"},
      {"start": 0.1, "end": 0.4, "sceneActionRefID": "B", "sceneActionRefList": "Registry"},
      {"start": 0.25, "end": 0.3, "sceneActionRefID": "B", "sceneActionRefList": "Registry"},
      {"start": 0.5, "end": 0.6, "sceneActionRefID": "Unknown", "sceneActionRefList": "Registry"}]},
    {"$type": "SceneActionRefActiveTimelineTrack", "clips": [
      {"start": 0.05, "end": 0.1, "sceneActionRefID": "Lamp", "sceneActionRefList": "Registry", "active": false}]},
    {"$type": "AnimSceneActionReferenceTimelineTrack", "clips": [
      {"start": 0.05, "end": 0.1, "sceneActionRefID": "A", "sceneActionRefList": "Registry", "trigger": "Open"}]},
    {"$type": "TimelineAssetTrack", "clips": [
      {"start": 0.05, "end": 0.1, "template": {"timeline": "Probe", "GameEvent": "Announce"}},
      {"start": 0.1, "end": 0.2, "template": {"timeline": "Jumpy", "GameEvent": "Announce"}}]},
    {"$type": "Test.ProbeTrack", "clips": [{"start": 0, "end": 1, "label": "a"}]}]},
  {"$type": "TimelineAsset", "$name": "Gate", "tracks": [
    {"$type": "Test.ProbeTrack", "clips": [{"start": 0, "end": 1, "label": "on"}]},
    {"$type": "WaitGameEventTrack", "clips": [{"start": 0.1, "end": 0.5, "evt": {"_Event": "Go"}},
                                              {"start": 0.5, "end": 0.9, "evt": {"_Event": "Go"}}]}]}
])";

// Stage carries the player, both controllers, the launcher and the recorder, so a reference to
// "Stage" finds each of them by the type of the field. The doors have callback handlers and Lamp a
// plain one, so none of them is an animator handler. Unknown is registered by no object.
constexpr const char* kScene = R"({"objects": [
  {"name": "Stage", "components": [
    {"$type": "TimelinePlayer", "playableAsset": "Probe"},
    {"$type": "TimelinePlayerController", "timelinePlayer": "Stage"},
    {"$type": "TimelineController", "timelinePlayer": "Stage", "OnTimelineChangeRequest": {"_Event": "Change"}},
    {"$type": "TimelineLauncher", "dealer": "Dealer", "controller": "Stage"},
    {"$type": "Test.Recorder"},
    {"$type": "TimelineAssetGameEventListener", "Event": "Announce",
     "Response": [{"target": "Stage", "component": "Test.Recorder", "method": "Heard"}]}]},
  {"name": "DoorA", "components": [{"$type": "CallbackSceneActionReferenceHandler", "_registerList": "Registry",
    "_referenceID": "A", "_callbacks": [{"target": "Stage", "component": "Test.Recorder", "method": "Note", "arg": "A acts"}]}]},
  {"name": "DoorB", "components": [{"$type": "CallbackSceneActionReferenceHandler", "_registerList": "Registry",
    "_referenceID": "B", "_callbacks": [{"target": "Stage", "component": "Test.Recorder", "method": "Note", "arg": "B acts"}]}]},
  {"name": "Lamp", "components": [{"$type": "SceneActionReferenceHandler", "_registerList": "Registry", "_referenceID": "Lamp"}]}
]})";

class TimelineControllerTest : public ::testing::Test {
 protected:
  // Registration comes before the load, as the assets and the scene name the test types. The notes
  // are global and keep the lines of earlier tests until cleared.
  void SetUp() override {
    flow_layer_test::RegisterTypes();
    engine::Register<Recorder>("Test.Recorder");
    flow_layer_test::notes.clear();
    game.Write("assets/timelines.json", kAssets);
    game.Write("scenes/main.json", kScene);
    game.Start();
    game.Load("main");
    controller = game.Find<nelva::TimelinePlayerController>("Stage");
    timelines = game.Find<nelva::TimelineController>("Stage");
    player = game.Find<engine::TimelinePlayer>("Stage");
  }
  // Goes through the TimelineController, which replaces whatever timeline was playing.
  void Play(const char* timeline) { timelines->PlayTimeline(game.Asset<engine::TimelineAsset>(timeline)); }
  // Runs a single engine frame of a chosen length, so the step times expected in the tests can be
  // worked out by hand.
  void Frame(double seconds) { game.Engine().Frame(seconds); }
  // Counts log lines that equal the text exactly, so it can show that something was logged once or
  // not at all.
  int Count(const char* line) const {
    int count = 0;
    for (const auto& logged : game.Lines()) count += logged.text == line;
    return count;
  }

  testing_support::TestGame game;
  nelva::TimelinePlayerController* controller = nullptr;
  nelva::TimelineController* timelines = nullptr;
  engine::TimelinePlayer* player = nullptr;
};

TEST_F(TimelineControllerTest, PlayersWithoutTheirTimelinePlayerSaySoAndDoNothing) {
  engine::SceneObject* bare = game.Engine().CreateObject("Bare");
  auto* unset = bare->AddComponent<nelva::TimelinePlayerController>();
  bare->AddComponent<nelva::SteppedTimelinePlayer>();
  // The stepped player reports its missing player as soon as it is added, without being asked to
  // play.
  EXPECT_TRUE(game.Logged("Bare (SteppedTimelinePlayer) has no timelinePlayer", engine::LogLevel::Error));
  // Each pair joins the wording in the error with the call that causes it. Stop is reported as
  // "set its time", so that is the wording to look for when it fails.
  for (auto [action, call] :
       {std::pair<const char*, void (nelva::TimelinePlayerController::*)()>{"play", &nelva::TimelinePlayerController::Play},
        {"set its time", &nelva::TimelinePlayerController::Stop},
        {"reset", &nelva::TimelinePlayerController::ResetStepped}}) {
    (unset->*call)();
    EXPECT_TRUE(game.Logged(std::string("Bare (TimelinePlayerController) cannot ") + action + ": its timelinePlayer is not set",
                            engine::LogLevel::Error))
        << action;
  }
  // Also runs the per-frame work of both unset components, which must not throw.
  Frame(0.1);
  EXPECT_FALSE(game.Logged("", engine::LogLevel::Exception));
}

TEST_F(TimelineControllerTest, EachFrameEvaluatesTheWholeStepsThenTheExactTime) {
  Play("Probe");
  // Playing evaluates time 0 at once, before a frame has run.
  EXPECT_EQ(Take(), (Lines{"0.000 on"}));
  EXPECT_TRUE(timelines->IsTimelinePlaying());
  Frame(0.05);
  // The step is 0.016 s: three of them fit into 0.05 s, and a last evaluation follows at the exact
  // time.
  EXPECT_EQ(Take(), (Lines{"0.016 on", "0.032 on", "0.048 on", "0.050 on"}));
  Frame(0.05);
  // The steps stay on multiples of 0.016 and do not restart from the exact time 0.050, so the next
  // one is 0.064 and not 0.066.
  EXPECT_EQ(Take(), (Lines{"0.064 on", "0.080 on", "0.096 on", "0.100 on"}));
  Frame(0.01);
  // The next multiple, 0.112, lies beyond 0.110, so the frame has no whole step and only its exact
  // time is evaluated.
  EXPECT_EQ(Take(), (Lines{"0.110 on"}));
  // Paused, it is evaluated where it is; resumed, real time continues from there.
  controller->Pause();
  Frame(0.05);
  Frame(0.05);
  EXPECT_EQ(Take(), (Lines{"0.110 on", "0.110 on"}));
  controller->Play();
  Frame(0.04);
  // The 0.1 s that passed while paused is not made up: the time goes from 0.110 to 0.150, starting
  // with the step at 0.112.
  EXPECT_EQ(Take(), (Lines{"0.112 on", "0.128 on", "0.144 on", "0.150 on"}));
}

TEST_F(TimelineControllerTest, AJumpDuringAStepEndsTheFramesSteppingAndTheNextFrameGoesOnFromThere) {
  Play("Jumpy");
  Frame(0.05);
  // The evaluation at 0 on playing counts as the first, so the third is the step at 0.032. The
  // jump replaces the step at 0.048 and the exact time 0.050 with a single evaluation at the new
  // time.
  EXPECT_EQ(Take(), (Lines{"0.000 on", "0.016 on", "0.032 on", "2.000 on"}));
  Frame(0.05);
  // The new frame adds its 0.05 s to 2.0. As 2.0 is 125 whole steps of 0.016, the following steps
  // are again multiples of it.
  EXPECT_EQ(Take(), (Lines{"2.016 on", "2.032 on", "2.048 on", "2.050 on"}));
}

TEST_F(TimelineControllerTest, ATimelineThatIsSetButNotPlayedIsNotEvaluated) {
  timelines->SetTimeline(game.Asset<engine::TimelineAsset>("Probe"));
  Frame(0.05);
  Frame(0.05);
  EXPECT_TRUE(Take().empty());
  // The controller must not gather frame time while nothing plays, or a later start would begin
  // with a leap.
  EXPECT_EQ(controller->_frameDelta, 0);
}

TEST_F(TimelineControllerTest, AWaitClipHoldsTheTimelineAtItsEndUntilItsEventAlsoAsTheLastClip) {
  Play("Waiting");
  for (int i = 0; i < 3; ++i) Frame(0.1);
  // Three frames of 0.1 s reach the end of the waiting clip at 0.3. The clip subscribed once, on
  // its way there.
  EXPECT_EQ(Count("add event"), 1);
  EXPECT_TRUE(controller->IsPaused());
  // The hold keeps the exact end of the clip, not the last step or a time beyond it.
  EXPECT_DOUBLE_EQ(player->time(), 0.3);
  Take();
  for (int i = 0; i < 5; ++i) Frame(0.1);
  // A held timeline is still evaluated once a frame. The label is missing because the probe clip
  // ends at 0.3 and a clip no longer covers its own end.
  EXPECT_EQ(Take(), Lines(5, "0.300"));
  EXPECT_TRUE(controller->IsPaused());

  // The event is received at once, but the end of the pause and the removal of the listener are
  // checked only after the next frame.
  game.Asset<nelva::GameEvent>("Go")->Raise();
  EXPECT_EQ(Count("event received"), 1);
  Frame(0.1);
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_EQ(Count("remove event"), 1);
  Frame(0.1);
  // The time moves on past 0.3, where the last clip and with it the timeline's content ended.
  EXPECT_GT(player->time(), 0.35);
  // The build is kept while held and after: the clip does not subscribe again.
  EXPECT_EQ(Count("add event"), 1);
}

TEST_F(TimelineControllerTest, AWaitClipWhoseEventComesBeforeItsEndNeverHolds) {
  Play("Waiting");
  // 0.15 lies inside the clip, which runs from 0.1 to 0.3, so it is subscribed but has not reached
  // the end where it would hold.
  Frame(0.15);
  EXPECT_EQ(Count("add event"), 1);
  game.Asset<nelva::GameEvent>("Go")->Raise();
  for (int i = 0; i < 3; ++i) {
    Frame(0.1);
    EXPECT_FALSE(controller->IsPaused());
  }
  // Three more frames lead to about 0.45. A hold would have stopped the time at 0.3.
  EXPECT_GT(player->time(), 0.4);

  // The bool track waits the same way and ignores the argument.
  Play("WaitingBool");
  // Four frames would reach 0.4, so the pause shows that the clip ending at 0.2 stopped the
  // timeline.
  for (int i = 0; i < 4; ++i) Frame(0.1);
  EXPECT_TRUE(controller->IsPaused());
  // Raised with false on purpose: the arrival of the event ends the wait, whatever its value.
  game.Asset<nelva::BoolGameEvent>("GoBool")->Raise(false);
  Frame(0.1);
  EXPECT_FALSE(controller->IsPaused());
}

TEST_F(TimelineControllerTest, ANewTimelineDropsTheSubscriptionsOfTheOldOnesClips) {
  Play("Waiting");
  Frame(0.15);
  auto* go = game.Asset<nelva::GameEvent>("Go");
  // Shows that the clip really is subscribed, so that the empty list below proves a removal.
  EXPECT_EQ(go->eventListeners.size(), 1u);
  Play("Probe");
  // The old subscriptions go with the change of timeline itself, without waiting for a frame.
  EXPECT_TRUE(go->eventListeners.empty());
  Frame(0.05);
  go->Raise();
  EXPECT_EQ(Count("event received"), 0);
}

TEST_F(TimelineControllerTest, SceneActionsActOncePerBuildAndTimelineEventsOncePerActivation) {
  Play("Actions");
  // 0.8 s in all, which runs past every scene action clip, including the one at 0.5 whose ID has
  // no handler.
  for (int i = 0; i < 8; ++i) Frame(0.1);
  Lines heard;
  for (const std::string& line : Take()) {
    // Keeps the lines of the actions and the announced timelines and drops those the probe track
    // writes at each evaluation.
    if (line.find("acts") != std::string::npos || line.starts_with("heard")) heard.push_back(line);
  }
  // B's first clip starts while A's runs and is entered once A's is left; B's second clip lies inside its first
  // and is never entered. Each activation of a timeline clip raises once. The animator clip on A, whose handler
  // is not an animator one, does nothing.
  EXPECT_EQ(heard, (Lines{"A acts", "heard Probe", "heard Jumpy", "B acts"}));
  // The lamp clip ended at 0.1, yet the lamp remains off: leaving the clip does not restore the
  // earlier state.
  EXPECT_FALSE(game.FindObject("Lamp")->ActiveSelf());

  // Replayed within the same build the actions do not act again; the timeline clips raise again.
  game.FindObject("Lamp")->SetActive(true);
  // Moves back within the same timeline without setting it anew, so the build and what its clips
  // have already done remain. Lamp was switched on just before to reveal a second action.
  controller->SetTime(0);
  // 0.3 s passes the clips of A and Lamp and the point at 0.2 where B was entered the first time,
  // so each had the chance to act again.
  for (int i = 0; i < 3; ++i) Frame(0.1);
  heard.clear();
  for (const std::string& line : Take()) {
    if (line.find("acts") != std::string::npos || line.starts_with("heard")) heard.push_back(line);
  }
  EXPECT_EQ(heard, (Lines{"heard Probe", "heard Jumpy"}));
  EXPECT_TRUE(game.FindObject("Lamp")->ActiveSelf());
}

TEST_F(TimelineControllerTest, AWaitAtAClipsStartHoldsTheRootUntilTheEventAndAnAdjacentClipDoesNotWait) {
  Play("Gate");
  for (int i = 0; i < 3; ++i) Frame(0.1);
  Take();
  Frame(0.1);
  Frame(0.1);
  // The timeline stands at the start of the waiting clip, 0.1, and gets one evaluation in each
  // frame.
  EXPECT_EQ(Take(), (Lines{"0.100 on", "0.100 on"}));
  game.Asset<nelva::GameEvent>("Go")->Raise();
  // Nine frames of 0.1 s lead from 0.1 to about 1.0. The event was raised only once, so a wait at
  // the second clip would have held the time at 0.5. The bound of 0.95 leaves room for rounding.
  for (int i = 0; i < 9; ++i) Frame(0.1);
  EXPECT_GT(player->time(), 0.95);
  EXPECT_EQ(player->RootSpeed(), 1);
}

TEST_F(TimelineControllerTest, AHoldThatBeginsWithinAFrameStopsThatFramesSteps) {
  Play("Gate");
  Take();
  Frame(0.15);
  // The step at 0.112 enters the wait clip and the next one holds: the frame's later steps, and its exact time, are
  // not evaluated.
  EXPECT_EQ(Take(), (Lines{"0.016 on", "0.032 on", "0.048 on", "0.064 on", "0.080 on", "0.096 on", "0.112 on", "0.128 on"}));
  Frame(0.1);
  // The held time is the start of the clip, so the timeline goes back to 0.100 although steps up
  // to 0.128 were already evaluated.
  EXPECT_EQ(Take(), (Lines{"0.100 on"}));
}

TEST_F(TimelineControllerTest, TimelinesArePlayedOnRequestByEventOrLauncherUntilTheControllerIsDisabled) {
  game.Asset<nelva::TimelineAssetGameEvent>("Change")->Raise(game.Asset<engine::TimelineAsset>("Probe"));
  // The request plays the timeline directly, as the evaluation at 0 is there without a frame.
  EXPECT_EQ(Take(), (Lines{"0.000 on"}));
  game.Find<nelva::TimelineLauncher>("Stage")->LaunchTimeline();
  // The launcher plays the default timeline of its dealer, which is Jumpy.
  EXPECT_EQ(player->GetPlayableAsset()->Name(), "Jumpy");
  EXPECT_TRUE(timelines->IsTimelinePlaying());
  // Stopped and played again while enabled, it still hears its player.
  timelines->StopTimeline();
  EXPECT_FALSE(timelines->IsTimelinePlaying());
  EXPECT_FALSE(player->IsPlaying());
  Play("Probe");
  EXPECT_TRUE(timelines->IsTimelinePlaying());
  timelines->SetEnabled(false);
  EXPECT_FALSE(timelines->IsTimelinePlaying());
  // Disabling the controller also stops the player and does more than cut the connection to it.
  EXPECT_FALSE(player->IsPlaying());
  Take();
  // The same request played Probe at the start of this test; now it must not be heard.
  game.Asset<nelva::TimelineAssetGameEvent>("Change")->Raise(game.Asset<engine::TimelineAsset>("Probe"));
  EXPECT_TRUE(Take().empty());

  // Disabled and enabled again, also while stopped, it hears each notification once.
  timelines->SetEnabled(true);
  timelines->SetEnabled(false);
  timelines->SetEnabled(true);
  // Bound only after the switching on and off. A connection to the player left over from an
  // earlier enabling would call it twice for one stop.
  timelines->onTimelineEnded = {game.Find<Recorder>("Stage"), &Recorder::Ended};
  Play("Probe");
  timelines->StopTimeline();
  int ended = 0;
  // Playing Probe also writes its evaluation at 0, so the ended lines are counted instead of
  // comparing the whole list.
  for (const std::string& line : Take()) ended += line == "ended";
  EXPECT_EQ(ended, 1);
}

// A player that plays on load has its tracks bound to its controller from the start: the controller binds itself
// before it plays, as its own enabling (which registers it) comes after every component of the load woke.
TEST(TimelinePlayOnAwake, TheTracksOfATimelinePlayedOnLoadActThroughTheController) {
  flow_layer_test::RegisterTypes();
  engine::Register<Recorder>("Test.Recorder");
  flow_layer_test::notes.clear();
  testing_support::TestGame game;
  game.Write("assets/timelines.json", kAssets);
  // This scene has no TimelineController and the test never calls Play, so the player's own
  // playOnAwake is the only start. Only DoorA is present, which makes "A acts" the sign that a
  // track reached its target through the controller.
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "Stage", "components": [
      {"$type": "TimelinePlayer", "playableAsset": "Actions", "playOnAwake": true},
      {"$type": "TimelinePlayerController", "timelinePlayer": "Stage"}, {"$type": "Test.Recorder"}]},
    {"name": "DoorA", "components": [{"$type": "CallbackSceneActionReferenceHandler", "_registerList": "Registry",
      "_referenceID": "A", "_callbacks": [{"target": "Stage", "component": "Test.Recorder", "method": "Note", "arg": "A acts"}]}]}
  ]})");
  game.Start();
  game.Load("main");
  game.Frame(12);
  // Searches for the line because the probe track of Actions writes its own notes around it.
  EXPECT_NE(std::find(flow_layer_test::notes.begin(), flow_layer_test::notes.end(), "A acts"), flow_layer_test::notes.end());
}

// Both limits are strict. A clip of exactly 0.016 s is refused, and so is a gap of 0.51 - 0.5 =
// 0.01 s after a holding clip. The last case puts a bool clip in a plain event track, which takes
// only its own clip type.
TEST(GameTimelineLoading, ClipsShorterThanAStepAndHoldsWithoutAFreeStepAfterThemAreRefused) {
  flow_layer_test::RegisterTypes();
  struct Case {
    const char* track;
    const char* message;
  } cases[] = {
      {R"({"$type": "TimelineAssetTrack", "clips": [
          {"start": 0, "end": 0.016}]})",
       "timelines.json:3: a clip must be longer than one step of its controller (0.016 s)"},
      {R"({"$type": "WaitEventTimelineTrack", "clips": [{"start": 0, "end": 0.5},
          {"start": 0.51, "end": 1}]})",
       "timelines.json:3: leave more than one step (0.016 s) free after a clip that holds at its end"},
      {R"({"$type": "WaitBoolEventTimelineTrack", "clips": [{"start": 0, "end": 0.5},
          {"start": 0.51, "end": 1}]})",
       "timelines.json:3: leave more than one step (0.016 s) free after a clip that holds at its end"},
      {R"({"$type": "WaitEventTimelineTrack", "clips": [
          {"$type": "WaitBoolEventTimelineClip", "start": 0, "end": 1}]})",
       "timelines.json:3: a NelvaTeam.Timeline.WaitEventTimelineTrack takes NelvaTeam.Timeline.WaitEventTimelineClip clips, not "
       "NelvaTeam.Timeline.WaitBoolEventTimelineClip"},
  };
  for (const Case& c : cases) {
    testing_support::TestGame game;
    game.Write("assets/timelines.json",
               std::string("[{\"$type\": \"TimelineAsset\", \"$name\": \"T\", \"tracks\": [\n") + c.track + "]}]");
    try {
      game.Start();
      ADD_FAILURE() << "loaded: " << c.track;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // A hold followed by more than one free step loads.
  testing_support::TestGame fine;
  // The gap is 0.517 - 0.5 = 0.017 s, just over one step, so this is the accepted side of the
  // limit refused above.
  fine.Write("assets/timelines.json", R"([{"$type": "TimelineAsset", "$name": "T", "tracks": [
    {"$type": "WaitEventTimelineTrack", "clips": [{"start": 0, "end": 0.5}, {"start": 0.517, "end": 1}]}]}])");
  EXPECT_NO_THROW(fine.Start());
}

}  // namespace
