// Game states with entry and exit timelines: dealers by neighbouring state, and the two flows that connect state
// changes to the timelines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow_layer_support.h"
#include "game/flow/timeline/game_state_timeline_dealer.h"
#include "game/foundation/flow/game_flow.h"
#include "support/test_game.h"

namespace {

using flow_layer_test::Take;
using Lines = std::vector<std::string>;

// A timeline with a single clip from 0 to 1 that carries the timeline's own name, so its
// evaluation at 0 notes "0.000 IntroEnter" and tells which timeline played. The name goes into the
// JSON unescaped and must not hold quotes.
std::string Probe(const char* name) {
  return std::string(R"({"$type": "TimelineAsset", "$name": ")") + name +
         R"(", "tracks": [{"$type": "Test.ProbeTrack", "clips": [{"start": 0, "end": 1, "label": ")" + name + R"("}]}]})";
}

// The dealers cover the cases under test: IntroIn has only a default, IntroOut has an entry for
// Play alone, and PlayIn has a full entry for Intro and one for Play that names no timeline. Play
// has no exit dealer, so leaving it starts nothing.
std::string Assets() {
  return std::string(R"([
  {"$type": "GameStateGameEvent", "$names": ["Loaded", "Initialized", "Started", "Finished", "Unloaded", "Request"]},
  {"$type": "GameStateBooleanGameEvent", "$name": "EnqueuedRequest"}, {"$type": "GameEvent", "$name": "NextStepEvt"},
  {"$type": "GameStateTimelineDealer", "$name": "IntroIn", "defaultTimeline": "IntroEnter"},
  {"$type": "GameStateTimelineDealer", "$name": "IntroOut", "defaultTimeline": "IntroLeave",
   "timelines": [{"state": "Play", "timeline": "IntroToPlay"}]},
  {"$type": "GameStateTimelineDealer", "$name": "PlayIn", "defaultTimeline": "PlayEnter",
   "timelines": [{"state": "Intro", "timeline": "PlayFromIntro"}, {"state": "Play"}]},
  {"$type": "TimelineGameState", "$name": "Intro", "doInTimelineDealer": "IntroIn", "doOutTimelineDealer": "IntroOut",
   "passThroughLoading": true, "passThroughInitialization": true, "passThroughStarting": true,
   "passThroughFinishing": true, "passThroughUnloading": true},
  {"$type": "TimelineGameState", "$name": "Play", "doInTimelineDealer": "PlayIn",
   "passThroughLoading": true, "passThroughInitialization": true, "passThroughStarting": true,
   "passThroughFinishing": true, "passThroughUnloading": true},
  )") + Probe("IntroEnter") +
         "," + Probe("IntroLeave") + "," + Probe("IntroToPlay") + "," + Probe("PlayEnter") + "," + Probe("PlayFromIntro") + "]";
}

// One item of the state change sequence, which calls `method` on the object named Flow. The method
// is only text here, so a misspelt name is not caught when compiling.
std::string Step(const char* method, bool autocomplete) {
  return std::string(R"({"_autocomplete": )") + (autocomplete ? "true" : "false") +
         R"(, "_event": {"_callbacks": [{"target": "Flow", "method": ")" + method + R"("}]}})";
}

// The steps finish and unload the old state before they load, initialise and start the new one,
// and the expected order of timelines rests on this. `flowFields` is pasted after the last field
// of the flow, so text that is not empty must begin with a comma.
std::string Scene(const std::string& flowType, const std::string& flowFields) {
  const std::string steps = Step("TryToFinishState", false) + "," + Step("TryToUnloadState", false) + "," +
                            Step("TryToLoadState", false) + "," + Step("TryToInitializeState", false) + "," +
                            Step("TryToStartState", false) + "," + Step("StopNavigating", true) + "," +
                            Step("CheckForEnqueuedStatesChanges", true);
  // Stage listens to the same Initialized, Started and Finished events that the flow raises, which
  // is its only link to the flow. Other listens to none of them and plays only for a flow that
  // names it as its controller.
  return R"({"objects": [
    {"name": "Stage", "components": [
      {"$type": "TimelinePlayer"}, {"$type": "TimelinePlayerController", "timelinePlayer": "Stage"},
      {"$type": "GameFlowStatesTimelineController", "timelinePlayer": "Stage", "OnGameStateInitialized": {"_Event": "Initialized"},
       "OnGameStateStarted": {"_Event": "Started"}, "OnGameStateFinished": {"_Event": "Finished"}}]},
    {"name": "Other", "components": [{"$type": "TimelinePlayer"}, {"$type": "TimelinePlayerController", "timelinePlayer": "Other"},
      {"$type": "TimelineController", "timelinePlayer": "Other"}]},
    {"name": "Flow", "components": [{"$type": "Sequence", "_items": [)" +
         steps + R"(]}, {"$type": ")" + flowType + R"(", "OnGameStateLoaded": "Loaded", "OnGameStateInitialized": "Initialized",
      "OnGameStateStarted": "Started", "OnGameStateFinished": "Finished", "OnGameStateUnloaded": "Unloaded",
      "OnGameStateChangeRequest": {"_Event": "Request"}, "OnNextStepGameState": {"_Event": "NextStepEvt"},
      "_defaultInitial": "Intro", "changeStateSequence": "Flow")" +
         flowFields + "}]}]}";
}

class GameStateTimelinesTest : public ::testing::Test {
 protected:
  void Start(const std::string& flowType, const std::string& flowFields = "") {
    flow_layer_test::RegisterTypes();
    // The list is global, so lines left by an earlier test would otherwise show up in the first
    // comparison.
    flow_layer_test::notes.clear();
    game.Write("assets/states.json", Assets());
    game.Write("scenes/main.json", Scene(flowType, flowFields));
    game.Start();
    game.Load("main");
  }
  // No frame is run here, yet the tests read the started timelines right after it: they expect the
  // whole change of state to happen within the call.
  void ChangeTo(const char* state) { game.Find<nelva::GameFlow>("Flow")->ChangeState(game.Asset<nelva::GameState>(state)); }
  /// The timelines that were started (evaluated at 0) since the last call.
  Lines Started() {
    Lines started;
    for (const std::string& line : Take()) {
      // The prefix is six characters, so "0.000 IntroToPlay" gives "IntroToPlay". Evaluations at
      // later times are dropped, and are lost to a later Take as well.
      if (line.starts_with("0.000 ")) started.push_back(line.substr(6));
    }
    return started;
  }
  testing_support::TestGame game;
};

TEST_F(GameStateTimelinesTest, TheGamesFlowPlaysEachStatesExitAndEntryTimelines) {
  Start("NodesGameFlow");
  ChangeTo("Intro");
  EXPECT_EQ(Started(), (Lines{"IntroEnter"}));
  // The exit timeline is chosen by the state that comes next. The entry timeline was dealt at the initialised
  // event, before the starting hook told its dealer the state that was left: that serves the next lookup.
  ChangeTo("Play");
  EXPECT_EQ(Started(), (Lines{"IntroToPlay", "PlayEnter"}));
  EXPECT_EQ(game.Asset<nelva::GameStateTimelineDealer>("PlayIn")->state, game.Asset<nelva::GameState>("Intro"));
  // Play has no exit dealer, so only the entry of Intro is expected. IntroIn has no entries for
  // single states and gives its default whichever state was left.
  ChangeTo("Intro");
  EXPECT_EQ(Started(), (Lines{"IntroEnter"}));
  ChangeTo("Play");
  // PlayIn still held Intro from the first change to Play, so this time its lookup finds the entry
  // for Intro and not the default.
  EXPECT_EQ(Started(), (Lines{"IntroToPlay", "PlayFromIntro"}));
  game.Frame();
  // One frame is expected to evaluate the timeline twice, at slightly different times. Take is
  // used because Started would drop both lines, neither being at 0.000.
  EXPECT_EQ(Take(), (Lines{"0.016 PlayFromIntro", "0.017 PlayFromIntro"}));
}

TEST_F(GameStateTimelinesTest, ATimelineFlowPlaysTheTimelinesItselfWithItsDealersToldFirst) {
  Start("TimelineGameFlow", R"(, "controller": "Other")");
  ChangeTo("Intro");
  // The timeline appears twice because two controllers play it: the flow's own on Other, and the
  // one on Stage that hears the events.
  EXPECT_EQ(Started(), (Lines{"IntroEnter", "IntroEnter"}));
  // The expected lines come in pairs, flow first. On leaving Intro, IntroOut knows that Play is
  // next and gives IntroToPlay, then has forgotten it and gives IntroLeave; on entering Play,
  // PlayIn gives PlayFromIntro and then PlayEnter in the same way.
  ChangeTo("Play");
  // Each hook of the flow tells the dealer first and plays on the flow's own controller; the states' controller,
  // hearing the events after the hooks, deals again and finds the dealer's state used up.
  EXPECT_EQ(Started(), (Lines{"IntroToPlay", "IntroLeave", "PlayFromIntro", "PlayEnter"}));
}

TEST(GameStateTimelineDealer, ADealerForgetsItsStateAfterEveryLookupAndFallsBackToItsDefault) {
  flow_layer_test::RegisterTypes();
  testing_support::TestGame game;
  game.Write("assets/states.json", Assets());
  game.Start();
  auto& dealer = *game.Asset<nelva::GameStateTimelineDealer>("PlayIn");
  // Wraps the named asset in a Ref, so that it can be compared directly with what GetTimeline
  // returns.
  const auto Timeline = [&](const char* name) {
    return engine::Ref<engine::TimelineAsset>(game.Asset<engine::TimelineAsset>(name));
  };
  EXPECT_EQ(dealer.GetTimeline(), Timeline("PlayEnter"));
  dealer.SetState(game.Asset<nelva::GameState>("Intro"));
  EXPECT_EQ(dealer.GetTimeline(), Timeline("PlayFromIntro"));
  EXPECT_EQ(dealer.state, nullptr);
  // An entry without a timeline, and a state without an entry, give the default.
  dealer.SetState(game.Asset<nelva::GameState>("Play"));
  EXPECT_EQ(dealer.GetTimeline(), Timeline("PlayEnter"));
  dealer.SetState(game.Asset<nelva::GameState>("Intro"));
  auto& other = *game.Asset<nelva::GameStateTimelineDealer>("IntroOut");
  // IntroOut has an entry for Play only, so Intro matches nothing. The state is expected to be
  // cleared all the same, so a failed lookup cannot affect the next one.
  other.SetState(game.Asset<nelva::GameState>("Intro"));
  EXPECT_EQ(other.GetTimeline(), Timeline("IntroLeave"));
  EXPECT_EQ(other.state, nullptr);
}

}  // namespace
