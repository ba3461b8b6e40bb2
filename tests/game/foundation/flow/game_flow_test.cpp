/*
 * Drives a game flow from state to state and checks the events, flags and hooks of each change. A
 * change runs an authored Sequence whose steps call back into the flow: finish and unload the old
 * state, then load, initialize and start the new one. A step whose state does not pass it through
 * waits for NextStep, called directly or through the event NextStepEvt. Start() writes assets and
 * scenes, loads the main scene and attaches recorders, and Take() returns the events noted since
 * its last call.
 */
#include "game/foundation/flow/game_flow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/errors.h"
#include "game/foundation/flow/change_game_state.h"
#include "game/foundation/flow/flow_test_support.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state_events.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::GameState;
using Lines = std::vector<std::string>;
using Status = GameState::Status;

// A derived flow that notes each hook with the flags its state has when the hook runs.
class HookedFlow : public nelva::GameFlow {
 public:
  static void Describe(engine::TypeBuilder<HookedFlow>& type) { type.Base<nelva::GameFlow>(); }
  Lines hooks;

 protected:
  // Reads the state's flags, so it needs a state. The expected hooks bear this out: a first
  // change, which has no old state, runs neither Finishing nor Unloading.
  void Note(const char* hook, Ref<GameState> state) {
    // The number combines the flags: 1 for loaded, 2 for initialized and 4 for started, so 3 is
    // loaded and initialized, and 7 is all three.
    hooks.push_back(std::string(hook) + "(" + flow_test::Text(state) + " " +
                    std::to_string(static_cast<int>(state->CurrentStatus())) + ")");
  }
  void Loading(Ref<GameState> state) override { Note("Loading", state); }
  void Initializing(Ref<GameState> state) override { Note("Initializing", state); }
  void Starting(Ref<GameState> state) override { Note("Starting", state); }
  void Finishing(Ref<GameState> state) override { Note("Finishing", state); }
  void Unloading(Ref<GameState> state) override { Note("Unloading", state); }
};

// The states differ in where they wait. Waits stops at its load, initialize and start steps,
// Passes and Other stop nowhere, and Level stops only at its load step, which lets a test hold a
// change open at one known point.
const char* const kAssets = R"([
  {"$type": "GameStateGameEvent", "$name": "Loaded"}, {"$type": "GameStateGameEvent", "$name": "Initialized"},
  {"$type": "GameStateGameEvent", "$name": "Started"}, {"$type": "GameStateGameEvent", "$name": "Finished"},
  {"$type": "GameStateGameEvent", "$name": "Unloaded"}, {"$type": "GameStateGameEvent", "$name": "Request"},
  {"$type": "GameStateBooleanGameEvent", "$name": "EnqueuedRequest"}, {"$type": "GameEvent", "$name": "NextStepEvt"},
  {"$type": "GameState", "$name": "Waits"},
  {"$type": "GameState", "$name": "Passes", "passThroughLoading": true, "passThroughInitialization": true,
   "passThroughStarting": true, "passThroughFinishing": true, "passThroughUnloading": true},
  {"$type": "GameState", "$name": "Other", "passThroughLoading": true, "passThroughInitialization": true,
   "passThroughStarting": true, "passThroughFinishing": true, "passThroughUnloading": true},
  {"$type": "GameState", "$name": "Level", "passThroughInitialization": true, "passThroughStarting": true,
   "passThroughFinishing": true, "passThroughUnloading": true},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadRequested"},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadFinished"},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadActivated"},
  {"$type": "ScenePreloadProgressGameEvent", "$name": "PreloadProgress"},
  {"$type": "GameManager", "$name": "Manager", "_scenePreloadRequestedEvt": "PreloadRequested",
   "_scenePreloadFinishedEvt": "PreloadFinished", "_scenePreloadActivatedEvt": "PreloadActivated",
   "_scenePreloadProgressEvt": "PreloadProgress"},
  {"$type": "Notes", "$name": "Notes"}
])";

// Builds one sequence item that calls `method` on the Flow object. With `autocomplete` false the
// item lasts until the flow reports it complete; with true the sequence goes straight on.
std::string Step(const char* method, bool autocomplete) {
  return std::string(R"({"_autocomplete": )") + (autocomplete ? "true" : "false") +
         R"(, "_event": {"_callbacks": [{"target": "Flow", "method": ")" + method + R"("}]}})";
}

/// More objects for the flow scene: a scene loader that loads `scene` when the state Level arrives.
std::string LoaderObject(const std::string& scene) {
  // The text opens with a comma because it is appended after the Flow object in the scene's object
  // list.
  return R"(,
    {"name": "Loader", "components": [{"$type": "SceneLoaderOnGameStateChanged", "stateToReactTo": ["Level"],
      "OnGameStateEvent": {"_Event": "Loaded"}, "OnNextStepGameState": "NextStepEvt", "manager": "Manager",
      "sceneName": ")" +
         scene + R"(", "loadMode": "Additive"}]})";
}

// `moreObjects` and `flowFields` are pasted in as raw JSON, so when not empty each must begin with
// its own comma. The sequence and the flow sit on the same object, which is why both the steps and
// changeStateSequence refer to "Flow".
std::string FlowScene(const std::string& flowType, const std::string& moreObjects, const std::string& flowFields) {
  // The order is the life cycle itself. StopNavigating comes before the check for queued changes,
  // so a queued change starts with the flow idle again.
  const std::string steps = Step("TryToFinishState", false) + "," + Step("TryToUnloadState", false) + "," +
                            Step("TryToLoadState", false) + "," + Step("TryToInitializeState", false) + "," +
                            Step("TryToStartState", false) + "," + Step("StopNavigating", true) + "," +
                            Step("CheckForEnqueuedStatesChanges", true);
  return R"({"objects": [{"name": "Flow", "components": [{"$type": "Sequence", "_items": [)" + steps + R"(]},
    {"$type": ")" +
         flowType +
         R"(", "OnGameStateLoaded": "Loaded", "OnGameStateInitialized": "Initialized", "OnGameStateStarted": "Started",
     "OnGameStateFinished": "Finished", "OnGameStateUnloaded": "Unloaded",
     "OnGameStateChangeRequest": {"_Event": "Request"}, "OnEnqueuedGameStateChangeRequest": {"_Event": "EnqueuedRequest"},
     "OnNextStepGameState": {"_Event": "NextStepEvt"}, "_defaultInitial": "Waits", "changeStateSequence": "Flow")" +
         flowFields + "}]}" + moreObjects + "]}";
}

class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flow_test::RegisterTypes();
    // Registered as "Test.HookedFlow", while scenes ask for it by its last part, "HookedFlow".
    engine::Register<HookedFlow>("Test.HookedFlow");
  }

  // Call it once per test, after writing any extra asset files, since the game starts in here.
  void Start(const std::string& moreObjects = "", const std::string& flowType = "GameFlow", const std::string& flowFields = "") {
    game.Write("assets/flow.json", kAssets);
    game.Write("scenes/main.json", FlowScene(flowType, moreObjects, flowFields));
    game.Write("scenes/level.json", R"({"objects": [{"name": "LevelRoot"}]})");
    game.Start();
    game.Load("main");
    // The recorders attach after the scene has loaded, so they note only what is raised from then
    // on.
    for (const char* name : {"Finished", "Unloaded", "Loaded", "Initialized", "Started"}) {
      std::string label = name;
      // The label is the event name in lower case, so a raise of Loaded with Waits reads
      // "loaded(Waits)".
      for (char& c : label) c = static_cast<char>(std::tolower(c));
      recorders.push_back(
          std::make_unique<flow_test::Recorder<Ref<GameState>>>(game.Asset<nelva::GameStateGameEvent>(name), label, events));
    }
  }
  // Finds a derived flow as well, which is how the HookedFlow test gets at its own.
  nelva::GameFlow& Flow() { return *game.Find<nelva::GameFlow>("Flow"); }
  Ref<GameState> State(const char* name) { return game.Asset<GameState>(name); }
  /// The events noted since the last call.
  Lines Take() { return std::exchange(events, {}); }

  testing_support::TestGame game;
  Lines events;
  // Each recorder is registered with its event by address, so it lives on the heap and stays put
  // while the vector grows. Being declared last, the recorders are destroyed before the lines they
  // write to and before the game.
  std::vector<std::unique_ptr<flow_test::Recorder<Ref<GameState>>>> recorders;
};

TEST_F(GameFlowTest, AFirstChangeWaitsAtEachStepForTheNextStepEvent) {
  Start();
  Flow().InitGameFlow();
  // With no old state, the finish and unload steps raise their events with none and do not wait.
  // The first stop is the load step of Waits.
  EXPECT_EQ(Take(), (Lines{"finished(none)", "unloaded(none)", "loaded(Waits)"}));
  EXPECT_TRUE(Flow().navigating);
  EXPECT_EQ(Flow().NextState(), State("Waits"));

  // Completion arrives through the next-step event and is taken up at the sequence's next frame check.
  game.Asset<nelva::GameEvent>("NextStepEvt")->Raise();
  // Raising the event only marks the step as complete; the sequence moves on in the next frame.
  EXPECT_TRUE(Take().empty());
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"initialized(Waits)"}));
  Flow().NextStep();
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"started(Waits)"}));
  EXPECT_TRUE(Flow().navigating);
  Flow().NextStep();
  game.Frame();
  EXPECT_TRUE(Take().empty());
  // The start step was the last to wait, so this frame also ran StopNavigating, which ends the
  // change.
  EXPECT_FALSE(Flow().navigating);
  EXPECT_EQ(Flow().CurrentState(), State("Waits"));
  EXPECT_EQ(Flow().NextState(), nullptr);
  EXPECT_TRUE(State("Waits")->CheckStatus(Status::Loaded | Status::Initialized | Status::Started));
}

TEST_F(GameFlowTest, AutoInitializationChangesToTheDefaultStateOnTheFirstFrame) {
  Start("", "GameFlow", R"(, "_autoInitialization": true)");
  // Loading the scene does not start the change yet, so the recorders attached in Start() still
  // catch its first events.
  EXPECT_FALSE(Flow().navigating);
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"finished(none)", "unloaded(none)", "loaded(Waits)"}));
  game.Frame(2);
  // Further frames do not push the change on: Waits stays at its load step until NextStep is
  // called.
  EXPECT_TRUE(Take().empty());
}

TEST_F(GameFlowTest, PassThroughStatesChangeInsideChangeStateAndLeaveTheOldStateUnflagged) {
  Start();
  Flow().ChangeState(State("Passes"));
  // No step waits, so the whole change is done before ChangeState returns and no frame is needed.
  EXPECT_EQ(Take(), (Lines{"finished(none)", "unloaded(none)", "loaded(Passes)", "initialized(Passes)", "started(Passes)"}));
  EXPECT_FALSE(Flow().navigating);

  Flow().ChangeState(State("Other"));
  EXPECT_EQ(Take(), (Lines{"finished(Passes)", "unloaded(Passes)", "loaded(Other)", "initialized(Other)", "started(Other)"}));
  // The previous state stays known after the change, although its flags have been cleared.
  EXPECT_EQ(Flow().PreviousState(), State("Passes"));
  EXPECT_EQ(Flow().CurrentState(), State("Other"));
  EXPECT_EQ(State("Passes")->CurrentStatus(), Status{});

  // Changing to the current state runs the whole cycle again.
  Flow().ChangeState(State("Other"));
  EXPECT_EQ(Take(), (Lines{"finished(Other)", "unloaded(Other)", "loaded(Other)", "initialized(Other)", "started(Other)"}));
  EXPECT_FALSE(game.Engine().QuitRequested());
}

TEST_F(GameFlowTest, ListenersSeeTheNewFlagsAndHooksRunFirst) {
  Start("", "HookedFlow");
  Lines seen;
  struct Watcher : nelva::IGameEventRegisterT<Ref<GameState>> {
    Lines* seen;
    nelva::GameFlow* flow;
    void OnEventRaised(nelva::GameEventT<Ref<GameState>>&, Ref<GameState> state) override {
      // The first change raises Finished and Unloaded with no state, whose flags could not be
      // read.
      if (state)
        seen->push_back(flow_test::Text(state) + " " + std::to_string(static_cast<int>(state->CurrentStatus())) + " current " +
                        flow_test::Text(flow->CurrentState()));
    }
  } watcher;
  watcher.seen = &seen;
  watcher.flow = &Flow();
  for (const char* name : {"Finished", "Unloaded", "Loaded", "Initialized", "Started"}) {
    game.Asset<nelva::GameStateGameEvent>(name)->RegisterListener(&watcher);
  }
  Flow().ChangeState(State("Passes"));
  Flow().ChangeState(State("Other"));
  // The watcher is a local and is gone before the fixture's events are, so it must leave their
  // lists first.
  for (const char* name : {"Finished", "Unloaded", "Loaded", "Initialized", "Started"}) {
    game.Asset<nelva::GameStateGameEvent>(name)->UnregisterListener(&watcher);
  }
  // Valid only because Start() was told to build a HookedFlow.
  auto& flow = static_cast<HookedFlow&>(Flow());
  // Each hook sees the flags from before its own step: Starting sees 3, and only afterwards does
  // the state reach 7.
  EXPECT_EQ(flow.hooks, (Lines{"Loading(Passes 0)", "Initializing(Passes 1)", "Starting(Passes 3)", "Finishing(Passes 7)",
                               "Unloading(Passes 3)", "Loading(Other 0)", "Initializing(Other 1)", "Starting(Other 3)"}));
  // Listeners see the flags after the step: Started shows 7 and Finished shows 3. The state is
  // current from the Started event on and is no longer current when Finished is raised.
  EXPECT_EQ(seen, (Lines{"Passes 1 current none", "Passes 3 current none", "Passes 7 current Passes", "Passes 3 current none",
                         "Passes 0 current none", "Other 1 current none", "Other 3 current none", "Other 7 current Other"}));
}

TEST_F(GameFlowTest, RequestsDuringAChangeAreDroppedUnlessQueued) {
  Start();
  auto* request = game.Asset<nelva::GameStateGameEvent>("Request");
  auto* enqueued = game.Asset<nelva::GameStateBooleanGameEvent>("EnqueuedRequest");
  // Level waits only at its load step.
  request->Raise(State("Level"));
  ASSERT_TRUE(Flow().navigating);
  Take();

  request->Raise(State("Passes"));
  // With the boolean false, the enqueuing event behaves like the plain request and is dropped
  // while a change is under way.
  enqueued->Raise(State("Passes"), false);
  EXPECT_TRUE(Flow().statesToChangeTo.empty());
  enqueued->Raise(State("Other"), true);
  EXPECT_EQ(Flow().statesToChangeTo.size(), 1u);
  EXPECT_TRUE(Take().empty());

  // Completes Level's load step; its remaining steps pass through, so one frame ends the change
  // and reaches the queue.
  Flow().NextStep();
  game.Frame();
  // The queued change runs right after the change ends, in the same frame.
  EXPECT_EQ(Take(), (Lines{"initialized(Level)", "started(Level)", "finished(Level)", "unloaded(Level)", "loaded(Other)",
                           "initialized(Other)", "started(Other)"}));
  EXPECT_FALSE(Flow().navigating);
  EXPECT_EQ(Flow().CurrentState(), State("Other"));
  EXPECT_TRUE(Flow().statesToChangeTo.empty());

  // Idle, a request with the switch off is taken at once.
  enqueued->Raise(State("Passes"), false);
  // The change to Passes has completed inside the raise, without a frame.
  EXPECT_EQ(Flow().CurrentState(), State("Passes"));
}

TEST_F(GameFlowTest, ChangingToNoStateQuitsAfterFinishingAndUnloading) {
  Start();
  Flow().ChangeState(State("Passes"));
  Take();
  Flow().QuitGame();
  EXPECT_TRUE(game.Engine().QuitRequested());
  // The cycle still runs to its end without a new state: the last three events are raised with
  // none.
  EXPECT_EQ(Take(), (Lines{"finished(Passes)", "unloaded(Passes)", "loaded(none)", "initialized(none)", "started(none)"}));
  EXPECT_EQ(Flow().CurrentState(), nullptr);
  EXPECT_EQ(State("Passes")->CurrentStatus(), Status{});
}

TEST_F(GameFlowTest, StateComponentsReactToTheirStatesOnly) {
  // The added objects react only through events. Shown follows Started and Finished for Passes,
  // Reaction notes the start of Other, Button raises the request the flow listens to, and Bare is
  // the plain base reaction waiting for Waits to load.
  Start(R"(,
    {"name": "Shown", "components": [{"$type": "ObjectActivatorDuringGameState", "statesToBeEnabled": ["Passes"],
      "OnGameStateStarted": {"_Event": "Started"}, "OnGameStateFinished": {"_Event": "Finished"}}]},
    {"name": "Reaction", "components": [{"$type": "CallbackOnGameStateEvent", "stateToReactTo": ["Other"],
      "OnGameStateEvent": {"_Event": "Started"},
      "OnGameStateEventReaction": [{"asset": "Notes", "method": "Note", "arg": "Other started"}]}]},
    {"name": "Button", "components": [{"$type": "ChangeGameState", "OnGameStateChangeRequest": "Request",
      "stateToReach": "Passes"}]},
    {"name": "Bare", "components": [{"$type": "ReactToGameStateEvent", "stateToReactTo": ["Waits"],
      "OnGameStateEvent": {"_Event": "Loaded"}}]})");
  engine::SceneObject& shown = *game.FindObject("Shown");
  auto& notes = game.Asset<flow_test::Notes>("Notes")->lines;

  game.Find<nelva::ChangeGameState>("Button")->ChangeState();
  EXPECT_EQ(Flow().CurrentState(), State("Passes"));
  EXPECT_TRUE(shown.ActiveSelf());
  Flow().ChangeState(State("Other"));
  // Finishing Passes switches the object off; the start of Other does not concern it.
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_EQ(notes, (Lines{"Other started"}));
  Flow().ChangeState(State("Passes"));
  EXPECT_TRUE(shown.ActiveSelf());
  Flow().ChangeState(State("Passes"));
  EXPECT_TRUE(shown.ActiveSelf()) << "restarting the state finishes and starts it again";
  // Still one line: the later starts were of Passes, which Reaction does not list.
  EXPECT_EQ(notes, (Lines{"Other started"}));

  // The base reaction has no behaviour of its own.
  EXPECT_THROW(Flow().ChangeState(State("Waits")), engine::NotImplementedError);
}

TEST_F(GameFlowTest, ASceneLoaderLetsAWaitingLoadStepGoOnOnceItsSceneIsActive) {
  Start(LoaderObject("level"));
  Flow().ChangeState(State("Level"));
  EXPECT_EQ(Take(), (Lines{"finished(none)", "unloaded(none)", "loaded(Level)"}));
  // The scene may need several frames to open, so the loop waits for the flow and gives up after
  // 20 frames rather than hanging.
  int frames = 0;
  while (Flow().navigating && frames < 20) {
    game.Frame();
    ++frames;
  }
  EXPECT_FALSE(Flow().navigating);
  EXPECT_TRUE(game.Engine().scenes.IsOpen("level"));
  // The test never calls NextStep itself: the loader raised NextStepEvt, which completed the load
  // step.
  EXPECT_EQ(Take(), (Lines{"initialized(Level)", "started(Level)"}));

  // With its scene open already, the loader's callback comes at once and the change completes inside the call.
  Flow().ChangeState(State("Level"));
  EXPECT_FALSE(Flow().navigating);
  EXPECT_EQ(Take(), (Lines{"finished(Level)", "unloaded(Level)", "loaded(Level)", "initialized(Level)", "started(Level)"}));
}

TEST_F(GameFlowTest, AuthoredCallbacksReachEveryFormOfChangeStateAndInitGameFlow) {
  // Written before Start(), because the scene's listeners refer to these two events.
  game.Write("assets/requests.json", R"([{"$type": "GameStateGameEvent", "$name": "Begin"},
    {"$type": "GameStateBooleanGameEvent", "$name": "Asked"}])");
  Start(R"(,
    {"name": "Requests", "components": [
      {"$type": "GameStateGameEventListener", "Event": "Begin", "Response": [{"target": "Flow", "method": "InitGameFlow"}]},
      {"$type": "GameStateBooleanGameEventListener", "Event": "Asked", "Response": [{"target": "Flow", "method": "ChangeState"}]}]})");
  // Each method name has forms with different parameters, so a callback has to be bound to the one
  // that fits its event: a state for Begin, a state and a boolean for Asked.
  ASSERT_EQ(game.Errors(), 0) << "every callback is bound";
  game.Asset<nelva::GameStateGameEvent>("Begin")->Raise(State("Passes"));
  EXPECT_EQ(Flow().CurrentState(), State("Passes")) << "the state given, not the default one";
  // The state passed in also replaces the authored default, which was Waits.
  EXPECT_EQ(Flow()._defaultInitial, State("Passes"));
  game.Asset<nelva::GameStateBooleanGameEvent>("Asked")->Raise(State("Other"), false);
  EXPECT_EQ(Flow().CurrentState(), State("Other"));
}

TEST_F(GameFlowTest, AStateWhoseSceneCannotBeLoadedIsReportedAndTheFlowGoesOn) {
  Start(LoaderObject("missing"));
  Flow().ChangeState(State("Level"));
  // Ten frames leave room for the load to fail and for the sequence to take up the completion.
  game.Frame(10);
  EXPECT_FALSE(Flow().navigating);
  EXPECT_TRUE(game.Logged("goes on without its scene missing", engine::LogLevel::Error));
  EXPECT_EQ(Take(), (Lines{"finished(none)", "unloaded(none)", "loaded(Level)", "initialized(Level)", "started(Level)"}));
  // Had the failed load left the flow navigating, this request would be dropped like any other
  // made during a change.
  Flow().ChangeState(State("Passes"));
  EXPECT_EQ(Flow().CurrentState(), State("Passes")) << "later changes are taken again";
}

}  // namespace
