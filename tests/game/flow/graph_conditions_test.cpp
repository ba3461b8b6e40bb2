// Graph conditions in authored graphs: each event wait releases its node at the step after a raise it accepts,
// sees raises only while its window is open, waits again on each visit and refuses a second use of one event;
// the queries answer from the game's state at every test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/flow/variables/global_data_save.h"
#include "game/flownodes/conditions/event_wait_conditions.h"
#include "game/flownodes/conditions/query_conditions.h"
#include "game/flownodes/conditions/tutorial_conditions.h"
#include "game/foundation/config/app_config_versions_asset.h"
#include "graph_nodes_support.h"

namespace {

using engine::Ref;
using nelva::GameState;
using nelva::HotSpotGameItem;

// Loads a list of assets and one graph whose nodes mostly carry a single condition, then drives
// the graph player by hand and reads which node it stands on. A test enters a node with Begin or
// Visit, moves the clock with Step and, between steps, raises event assets or changes the stores,
// states and progress that the conditions read. A node counts as left when the current node's name
// becomes "Done". Conditions and events are shared between nodes, and what one table row changes
// is still there for the next, so the query rows must run in their written order.
constexpr const char* kAssets = R"([
  {"$type": "GameEvent", "$names": ["Tapped", "Closed"]},
  {"$type": "BoolGameEvent", "$name": "Toggled"},
  {"$type": "EnvironmentGameItemGameEvent", "$name": "Travelled"},
  {"$type": "Vector2BoolGameEvent", "$name": "Touched"},
  {"$type": "GameStateGameEvent", "$name": "StateChanged"},
  {"$type": "HotspotGameItemGameEvent", "$name": "Captured"},
  {"$type": "EnvironmentGameItem", "$name": "Arctic", "id": "arctic"},
  {"$type": "HotSpotGameItem", "$names": ["Fox", "Owl"], "_environmentGameItem": "Arctic"},
  {"$type": "GameState", "$name": "Play"},
  {"$type": "TimelineGameState", "$names": ["Splash", "Board"]},
  {"$type": "GameEventWaitCondition", "$name": "WaitTap"},
  {"$type": "BoolGameEventWaitCondition", "$name": "WaitToggle"},
  {"$type": "EnvironmentWaitCondition", "$name": "WaitTravel"},
  {"$type": "Vector2BoolGameEventWaitCondition", "$name": "WaitTouch"},
  {"$type": "WaitEventStateChangeCondition", "$name": "WaitAnyState"},
  {"$type": "BoolGameEventWaitCheckCondition", "$name": "WaitTrue"},
  {"$type": "WaitForEventWithHotspot", "$name": "WaitFox"},
  {"$type": "WaitForStateChangeCondition", "$name": "WaitState"},

  {"$type": "VarAsset", "$name": "Loading", "_varType": "INT", "_defaultValue": 0},
  {"$type": "VarAsset", "$name": "Ratio", "_varType": "FLOAT", "_defaultValue": 0.5},
  {"$type": "VarAsset", "$name": "Seen", "_varType": "BOOL", "_defaultValue": false},
  {"$type": "EvalVarIntCondition", "$name": "IntIs"},
  {"$type": "EvalVarBoolCondition", "$name": "BoolIs"},
  {"$type": "ScenePreloadStringGameEvent", "$names": ["PreloadRequested", "PreloadFinished", "PreloadActivated"]},
  {"$type": "ScenePreloadProgressGameEvent", "$name": "PreloadProgress"},
  {"$type": "GameManager", "$name": "Manager", "_scenePreloadRequestedEvt": "PreloadRequested",
   "_scenePreloadFinishedEvt": "PreloadFinished", "_scenePreloadActivatedEvt": "PreloadActivated",
   "_scenePreloadProgressEvt": "PreloadProgress"},
  {"$type": "SceneLoadWaitCondition", "$name": "SceneOpen", "_gameManager": "Manager"},
  {"$type": "CurrentStateAsset", "$name": "States", "allStates": ["Splash", "Board"]},
  {"$type": "CurrentStateCondition", "$name": "StateIs", "currentState": "States"},
  {"$type": "FtueStep", "$names": ["1.Choose", "2.Floor"]},
  {"$type": "FtueDatabase", "$name": "Progress"},
  {"$type": "NVFtueStepProvider", "$name": "Provider", "_steps": ["1.Choose", "2.Floor"], "_database": "Progress"},
  {"$type": "CurrentStepCondition", "$name": "StepIs", "steps": "Provider"},
  {"$type": "FTUEStepsCompletedCondition", "$name": "StepDone", "steps": "Provider"},
  {"$type": "AppConfigVersionsAsset", "$name": "Versions"},
  {"$type": "SkipFTUECondition", "$name": "Skip", "stepsDB": "Progress", "appconfig": "Versions"}
])";

/// A node a condition, each leading to "Done"; "Idle" leads nowhere.
constexpr const char* kNodes = R"(
  {"$type": "SMNode", "name": "Idle"},
  {"$type": "SMNode", "name": "Done"},
  {"$type": "SMNode", "name": "Other"},
  {"$type": "SMNode", "name": "Tap", "conditions": [{"condition": "WaitTap", "values": [{"asset": "Tapped"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Toggle", "conditions": [{"condition": "WaitToggle", "values": [{"asset": "Toggled"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Travel", "conditions": [{"condition": "WaitTravel", "values": [{"asset": "Travelled"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Touch", "conditions": [{"condition": "WaitTouch", "values": [{"asset": "Touched"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "AnyState", "conditions": [{"condition": "WaitAnyState", "values": [{"asset": "StateChanged"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "True", "conditions": [{"condition": "WaitTrue", "values": [{"asset": "Toggled"}, true], "then": "Done"}]},
  {"$type": "SMNode", "name": "Fox", "conditions": [{"condition": "WaitFox", "values": [{"asset": "Captured"}, {"asset": "Fox"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "NoHotspot", "conditions": [{"condition": "WaitFox", "values": [{"asset": "Captured"}, {"asset": "Play"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Board", "conditions": [{"condition": "WaitState", "values": [{"asset": "StateChanged"}, {"asset": "Board"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "NoState", "conditions": [{"condition": "WaitState", "values": [{"asset": "StateChanged"}, null], "then": "Done"}]},
  {"$type": "SMNode", "name": "Late", "conditions": [{"condition": "WaitTap", "values": [{"asset": "Tapped"}], "range": [0.5, 1], "then": "Done"}]},
  {"$type": "SMNode", "name": "Early", "conditions": [{"condition": "WaitTap", "values": [{"asset": "Tapped"}], "range": [0, 0.5], "then": "Done"}]},
  {"$type": "SMNode", "name": "Twice", "conditions": [
    {"condition": "WaitTap", "values": [{"asset": "Tapped"}], "then": "Done"},
    {"condition": "WaitTap", "values": [{"asset": "Tapped"}], "then": "Other"},
    {"condition": "WaitTap", "values": [{"asset": "Closed"}], "then": "Other"}]},
  {"$type": "SMNode", "name": "Int", "conditions": [{"condition": "IntIs", "values": [{"_varType": "ASSET", "_assetValue": "Loading", "_intValue": 2}], "then": "Done"}]},
  {"$type": "SMNode", "name": "FloatInt", "conditions": [{"condition": "IntIs", "values": [{"_varType": "ASSET", "_assetValue": "Ratio", "_intValue": 2}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Bool", "conditions": [{"condition": "BoolIs", "values": [{"asset": "Seen"}, true], "then": "Done"}]},
  {"$type": "SMNode", "name": "NotAVar", "conditions": [{"condition": "BoolIs", "values": [{"asset": "Fox"}, false], "then": "Done"}]},
  {"$type": "SMNode", "name": "Scene", "conditions": [{"condition": "SceneOpen", "values": ["main"], "then": "Done"}]},
  {"$type": "SMNode", "name": "InBoard", "conditions": [{"condition": "StateIs", "values": [{"asset": "Board"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "InNone", "conditions": [{"condition": "StateIs", "values": [null], "then": "Done"}]},
  {"$type": "SMNode", "name": "AtFloor", "conditions": [{"condition": "StepIs", "values": [{"asset": "2.Floor"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "AnyStep", "conditions": [{"condition": "StepIs", "values": [{"asset": "Fox"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "ChoseDone", "conditions": [{"condition": "StepDone", "values": [{"asset": "1.Choose"}], "then": "Done"}]},
  {"$type": "SMNode", "name": "Skipped", "conditions": [{"condition": "Skip", "then": "Done"}]}
)";

// Adds a second scene and typed lookups to the shared graph fixture. gtest builds a new fixture
// object for each test, while the rows of one table all run against the same game.
class GraphConditionsTest : public graph_nodes_test::GraphNodesTest {
 protected:
  void SetUp() override {
    // An empty scene is enough here: the row "scene open, a load running" only needs something
    // other than "main" to preload.
    game.Write("scenes/other.json", R"({"objects": []})");
    Start(kAssets, kNodes);
  }
  template <class E>
  E& Event(const char* name) {
    // The lookup is dereferenced without a check, so the name has to be in kAssets with exactly
    // the event type asked for.
    return *Asset<E>(name);
  }
  // Wraps the looked-up asset in a Ref, so that a hotspot and nullptr can be passed to the same
  // typed raise.
  Ref<HotSpotGameItem> Hotspot(const char* name) { return Asset<HotSpotGameItem>(name); }
  Ref<GameState> State(const char* name) { return Asset<GameState>(name); }
  /// Whether the node is left at the first step from its start.
  bool Holds(const char* node) {
    // Begin sets the clock back to 0 and plays from the given node, so the answer does not depend
    // on where the previous row left the player.
    Begin(node);
    // A query has no raise to wait for, so a single step is enough for it to be tested and
    // followed.
    Step(0.1f);
    // When the condition fails, the player stays on the node and its own name is returned instead.
    // "Done" has no conditions, so the player cannot move past it.
    return Current() == "Done";
  }
};

// Every row follows one timeline: a step at 0.1, the optional wrong raise, a step at 0.2 that must
// stay, the accepted raise, and a step at 0.3 that must leave.
TEST_F(GraphConditionsTest, EachEventWaitLeavesAtTheStepAfterARaiseItAccepts) {
  struct Case {
    // Serves both as the node to start from and as the name expected from Current() until the
    // accepted raise has been followed by a step.
    const char* node;
    std::function<void()> ignored;  ///< a raise that must not release, or none
    std::function<void()> accepted;
  };
  // The lambdas look their assets up when called, not when the table is built. The rows for Toggle
  // and Travel raise false and nullptr on purpose: a plain wait is released by the raise itself,
  // whatever its argument. The rows with an ignored raise cover the waits that compare: True needs
  // true, Fox needs that very hotspot and Board that very state. The second Tap row raises Closed,
  // an event its node does not name.
  const std::vector<Case> cases = {
      {"Tap", nullptr, [&] { Event<nelva::GameEvent>("Tapped").Raise(); }},
      {"Tap", [&] { Event<nelva::GameEvent>("Closed").Raise(); }, [&] { Event<nelva::GameEvent>("Tapped").Raise(); }},
      {"Toggle", nullptr, [&] { Event<nelva::BoolGameEvent>("Toggled").Raise(false); }},
      {"Travel", nullptr, [&] { Event<nelva::EnvironmentGameItemGameEvent>("Travelled").Raise(nullptr); }},
      {"Touch", nullptr, [&] { Event<nelva::Vector2BoolGameEvent>("Touched").Raise(engine::Vector2(3, 4), true); }},
      {"AnyState", nullptr, [&] { Event<nelva::GameStateGameEvent>("StateChanged").Raise(State("Play")); }},
      {"True", [&] { Event<nelva::BoolGameEvent>("Toggled").Raise(false); },
       [&] { Event<nelva::BoolGameEvent>("Toggled").Raise(true); }},
      {"Fox", [&] { Event<nelva::HotspotGameItemGameEvent>("Captured").Raise(Hotspot("Owl")); },
       [&] { Event<nelva::HotspotGameItemGameEvent>("Captured").Raise(Hotspot("Fox")); }},
      // An expected hotspot that is not one is none, which only none matches.
      {"NoHotspot", [&] { Event<nelva::HotspotGameItemGameEvent>("Captured").Raise(Hotspot("Fox")); },
       [&] { Event<nelva::HotspotGameItemGameEvent>("Captured").Raise(nullptr); }},
      {"Board", [&] { Event<nelva::GameStateGameEvent>("StateChanged").Raise(State("Splash")); },
       [&] { Event<nelva::GameStateGameEvent>("StateChanged").Raise(State("Board")); }},
      {"NoState", [&] { Event<nelva::GameStateGameEvent>("StateChanged").Raise(State("Board")); },
       [&] { Event<nelva::GameStateGameEvent>("StateChanged").Raise(nullptr); }},
  };
  for (const Case& c : cases) {
    // Restarts the clock at 0, which lets each row use the same rising times.
    Begin(c.node);
    Step(0.1f);
    // An empty std::function tests as false, and calling it would throw, so rows without a wrong
    // raise skip this.
    if (c.ignored) c.ignored();
    // This step is what gives a wrong raise the chance to release the node. Without it the next
    // check would pass for any raise, because raising alone does not move the player.
    Step(0.2f);
    EXPECT_EQ(Current(), c.node) << c.node << ": released by a raise it does not accept";
    c.accepted();
    EXPECT_EQ(Current(), c.node) << c.node << ": a raise only marks the wait";
    // The mark left by the accepted raise is acted on here, during the step, and not inside
    // Raise().
    Step(0.3f);
    EXPECT_EQ(Current(), "Done") << c.node;
  }
  // Every wait that held let go of its event.
  EXPECT_TRUE(Event<nelva::GameEvent>("Tapped").GetEventListeners().empty());
  // Toggled is waited on through two condition assets, WaitToggle and WaitTrue, so an empty list
  // shows that both have unregistered.
  EXPECT_TRUE(Event<nelva::BoolGameEvent>("Toggled").GetEventListeners().empty());
  // Covers three nodes at once: AnyState, Board and NoState all wait on StateChanged.
  EXPECT_TRUE(Event<nelva::GameStateGameEvent>("StateChanged").GetEventListeners().empty());
  // The condition asset keeps its own record of waits beside the event's listener list, and both
  // have to be emptied. An entry left here would still hold the event when another use asks for
  // it.
  EXPECT_TRUE(Asset<nelva::WaitForEventWithHotspot>("WaitFox")->Waits().empty());
}

// All three parts use the same event and the same condition asset, so each also depends on the
// part before it having ended its wait.
TEST_F(GraphConditionsTest, AWaitHearsOnlyWhileItsWindowIsOpenAndWaitsAgainOnEachVisit) {
  auto& tapped = Event<nelva::GameEvent>("Tapped");
  // Opening at half of the node's second: a raise before it is not seen.
  Begin("Late");
  // The range [0.5, 1] opens at 0.5 s, so at 0.2 s nothing may be registered yet.
  Step(0.2f);
  EXPECT_TRUE(tapped.GetEventListeners().empty());
  // Nobody is listening, so this raise leaves no mark behind.
  tapped.Raise();
  // The first step past 0.5 s opens the window. The step at 0.7 after it would already leave the
  // node if the early raise had been remembered.
  Step(0.6f);
  Step(0.7f);
  EXPECT_EQ(Current(), "Late");
  // The same raise as before, but now inside the window, so the step at 0.8 leaves.
  tapped.Raise();
  Step(0.8f);
  EXPECT_EQ(Current(), "Done");

  // Closing at half of it: the wait ends and a later raise is not seen.
  Begin("Early");
  // 0.1 s lies inside [0, 0.5], so the wait is open here and the next step has something to close.
  Step(0.1f);
  // Jumps over the closing time of 0.5 s. The wait has to unregister on this step although its
  // event was never raised.
  Step(0.6f);
  EXPECT_TRUE(tapped.GetEventListeners().empty());
  tapped.Raise();
  // Another step after the late raise, so that staying on "Early" means the raise was missed and
  // not merely left untested.
  Step(0.7f);
  EXPECT_EQ(Current(), "Early");

  // The same use on a second visit: a raise between the visits is lost, one during the second releases it.
  Begin("Tap");
  Step(0.1f);
  tapped.Raise();
  Step(0.2f);
  EXPECT_EQ(Current(), "Done");
  // Raised while the player stands on "Done", where no condition is waiting.
  tapped.Raise();
  // Visit moves with SetNode instead of starting with Play, so it checks that a normal move into
  // the node also begins a new wait.
  Visit("Tap");
  // Were the mark of the first visit or the raise between the visits still kept, this step would
  // leave at once.
  Step(0.1f);
  EXPECT_EQ(Current(), "Tap");
  tapped.Raise();
  Step(0.2f);
  EXPECT_EQ(Current(), "Done");
}

// The node "Twice" has three uses of WaitTap: Tapped to "Done", Tapped again to "Other", and
// Closed to "Other". A wait is held per event within one condition asset, so only the second use
// collides.
TEST_F(GraphConditionsTest, ASecondUseWaitingOnTheSameEventThroughTheSameAssetIsRefused) {
  Begin("Twice");
  Step(0.1f);
  // The message names the condition asset and the event, which is enough to find the clash in an
  // authored graph.
  EXPECT_TRUE(game.Logged("WaitTap already waits on Tapped for another use", engine::LogLevel::Error));
  EXPECT_EQ(game.Errors(), 1) << "a use on another event through the same asset waits too";
  // Three uses less the refused one leaves two waits: the first use on Tapped and the third on
  // Closed.
  EXPECT_EQ(Asset<nelva::GameEventWaitCondition>("WaitTap")->Waits().size(), 2u);
  // Both Tapped uses would accept this raise, but they lead to different nodes. Ending on "Done"
  // shows that the first use kept the event.
  Event<nelva::GameEvent>("Tapped").Raise();
  Step(0.2f);
  EXPECT_EQ(Current(), "Done");
  // Leaving through one condition must also end the waits of the others: Closed was never raised,
  // yet its wait is gone too.
  EXPECT_TRUE(Asset<nelva::GameEventWaitCondition>("WaitTap")->Waits().empty());
  EXPECT_TRUE(Event<nelva::GameEvent>("Closed").GetEventListeners().empty());
}

TEST_F(GraphConditionsTest, QueriesAnswerFromTheGameAtEveryTest) {
  // The int rows write to this store and the bool rows to the player's own, because the two
  // conditions read from different places.
  auto global = nelva::GlobalDataSave::Instance();
  auto* progress = Asset<nelva::FtueDatabase>("Progress");
  // The skip condition needs two things at once. skipFtue alone gives false, skipFtue with the
  // DEBUG type gives true, and DEBUG with skipFtue cleared gives false again.
  auto* versions = Asset<nelva::AppConfigVersionsAsset>("Versions");
  auto Var = [&](const char* name) { return Ref<nelva::VarAsset>(Asset<nelva::VarAsset>(name)); };
  // Only adds the flag and does not clear it on other states, so two states can be started at the
  // same time.
  auto Started = [&](const char* name) { State(name)->AddFlagToCurrentStatus(GameState::Status::Started); };
  auto FtueStep = [&](const char* name) { return Ref<nelva::FtueStep>(Asset<nelva::FtueStep>(name)); };
  using Version = nelva::AppConfigVersionsAsset::VersionType;
  struct Case {
    // Several rows share a node, so a failure is reported by this label and not by the node's
    // name.
    const char* label;
    const char* node;
    // Runs just before the node is played, and its effect is not undone afterwards.
    std::function<void()> setUp;
    bool holds;
  };
  // Rows build on each other. The plain scene row must come before the one that starts a preload,
  // since no row ends that load. Board counts as current only once Splash, started two rows
  // earlier, has lost its flag. In the FLOAT row the number written is the 2 the node expects, so
  // the variable's type decides. NotAVar expects false, yet an asset that is no variable does not
  // pass as false.
  const std::vector<Case> cases = {
      {"no entry", "Int", [] {}, false},
      {"int 1", "Int", [&] { global->SetValue(Var("Loading"), 1); }, false},
      {"int 2", "Int", [&] { global->SetValue(Var("Loading"), 2); }, true},
      {"a FLOAT variable", "FloatInt", [&] { global->SetValue(Var("Ratio"), 2); }, false},
      {"bool unset", "Bool", [] {}, false},
      {"bool false", "Bool", [&] { data->SetValue(Var("Seen"), false); }, false},
      {"bool true", "Bool", [&] { data->SetValue(Var("Seen"), true); }, true},
      {"global bool", "Bool",
       [&] {
         // Overwrites the true that the row above left in the player's store, so that only the
         // global store could make the condition hold.
         data->SetValue(Var("Seen"), false);
         // The row still expects false: a value in the global store does not answer for the
         // player's.
         global->SetValue(Var("Seen"), true);
       },
       false},
      {"not a variable", "NotAVar", [] {}, false},
      {"scene open", "Scene", [] {}, true},
      {"scene open, a load running", "Scene",
       [&] { Asset<nelva::GameManager>("Manager")->PreloadScene("other", engine::LoadSceneMode::Additive); }, false},
      {"no state started", "InNone", [] {}, true},
      {"splash started", "InBoard", [&] { Started("Splash"); }, false},
      {"splash, then board", "InBoard", [&] { Started("Board"); }, false},
      {"board alone", "InBoard", [&] { State("Splash")->RemoveFlagFromCurrentStatus(GameState::Status::Started); }, true},
      {"board started", "InNone", [] {}, false},
      {"no step in progress", "AtFloor", [] {}, false},
      {"floor in progress", "AtFloor", [&] { progress->StartStep(FtueStep("2.Floor")); }, true},
      {"a step that is no step", "AnyStep", [] {}, true},
      {"choose not finished", "ChoseDone", [] {}, false},
      {"choose finished", "ChoseDone", [&] { progress->FinishedStep(FtueStep("1.Choose"), true); }, true},
      {"skip in a release build", "Skipped", [&] { progress->skipFtue = true; }, false},
      {"skip in a debug build", "Skipped", [&] { versions->currentVersionType = Version::DEBUG; }, true},
      {"no skip in a debug build", "Skipped", [&] { progress->skipFtue = false; }, false},
  };
  for (const Case& c : cases) {
    // Has to come before Holds, because the query is answered during the step that Holds takes.
    c.setUp();
    EXPECT_EQ(Holds(c.node), c.holds) << c.label;
  }
}

}  // namespace
