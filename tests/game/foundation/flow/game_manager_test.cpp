/*
 * Steps a GameManager through scene preloads one frame at a time and checks the exact order of
 * what it raises. The fixture writes small assets and scenes, starts the game and hooks a recorder
 * to each of the four preload events. The recorders and the Heard callback append to one shared
 * list in the Notes asset, so a single comparison shows how events and callbacks interleave.
 * Requests go in through the manager, game.Frame moves them forward, and Take reads and empties
 * the list between checks. State, queue length and log lines are checked alongside.
 */
#include "game/foundation/flow/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "game/foundation/flow/flow_test_support.h"
#include "support/test_game.h"

namespace {

using Lines = std::vector<std::string>;
using ManagerState = nelva::GameManager::GameManagerState;
using engine::LoadSceneMode;

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flow_test::RegisterTypes();
    // The manager's fields refer to the events by $name, so the two spellings must agree. Notes is
    // the asset that collects the lines.
    game.Write("assets/preload.json", R"([
      {"$type": "ScenePreloadStringGameEvent", "$name": "Requested"},
      {"$type": "ScenePreloadStringGameEvent", "$name": "Finished"},
      {"$type": "ScenePreloadStringGameEvent", "$name": "Activated"},
      {"$type": "ScenePreloadProgressGameEvent", "$name": "Progress"},
      {"$type": "SceneLoadGameEvent", "$name": "SceneLoaded"},
      {"$type": "FocusModeChangedGameEvent", "$name": "Focus"},
      {"$type": "ScreenOrientationChangeGameEvent", "$name": "Orientation"},
      {"$type": "GameManager", "$name": "Manager", "_scenePreloadRequestedEvt": "Requested",
       "_scenePreloadFinishedEvt": "Finished", "_scenePreloadActivatedEvt": "Activated",
       "_scenePreloadProgressEvt": "Progress", "_sceneLoadEvt": {"_Event": "SceneLoaded"}},
      {"$type": "Notes", "$name": "Notes"}])");
    game.Write("scenes/main.json", R"({"objects": [{"name": "System", "components": [{"$type": "SystemEventsHandler",
      "_loadSceneEvt": "SceneLoaded", "_focusModeChangedEvt": "Focus", "_screenOrientationEvt": "Orientation"}]}]})");
    for (const char* scene : {"a", "b", "other"}) {
      game.Write(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Root"}]})");
    }
    game.Start();
    game.Load("main");
    notes = game.Asset<flow_test::Notes>("Notes");
    manager = game.Asset<nelva::GameManager>("Manager");
    // All four write into the same list under their own label, so a raised event appears as
    // requested(a) or progress(a, 0.5).
    requested.emplace(game.Asset<nelva::ScenePreloadStringGameEvent>("Requested"), "requested", notes->lines);
    progress.emplace(game.Asset<nelva::ScenePreloadProgressGameEvent>("Progress"), "progress", notes->lines);
    finished.emplace(game.Asset<nelva::ScenePreloadStringGameEvent>("Finished"), "finished", notes->lines);
    activated.emplace(game.Asset<nelva::ScenePreloadStringGameEvent>("Activated"), "activated", notes->lines);
  }
  void TearDown() override {
    requested.reset();
    progress.reset();
    finished.reset();
    activated.reset();
  }

  engine::Callback<std::string> Heard() { return {notes, &flow_test::Notes::Heard}; }
  // Hands over the lines and leaves the list empty, so a later check sees nothing from before.
  Lines Take() { return std::exchange(notes->lines, {}); }

  testing_support::TestGame game;
  flow_test::Notes* notes = nullptr;
  nelva::GameManager* manager = nullptr;
  std::optional<flow_test::Recorder<std::string>> requested, finished, activated;
  std::optional<flow_test::Recorder<std::string, float>> progress;
};

TEST_F(GameManagerTest, OneLoadReportsInOrderAndIsLoadingUntilActivated) {
  manager->PreloadAndActivateScene("a", LoadSceneMode::Additive, Heard());
  EXPECT_EQ(Take(), (Lines{"requested(a)", "progress(a, 0.0)"}));
  EXPECT_EQ(manager->state(), ManagerState::PRELOADING);
  EXPECT_TRUE(manager->isLoadingScene());
  // Already true while a is still preloading, so it does not mean that the scene is open.
  EXPECT_TRUE(manager->IsSceneLoaded("a"));
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"progress(a, 0.5)"}));
  game.Frame();
  // The progress event is not raised in the frame that reaches the threshold.
  EXPECT_EQ(Take(), (Lines{"finished(a)"}));
  EXPECT_EQ(manager->state(), ManagerState::ACTIVATING);
  EXPECT_TRUE(manager->isLoadingScene());
  // The third frame opens the scene: the caller's callback comes before the activated event, and
  // the state is idle afterwards.
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"callback a", "activated(a)"}));
  EXPECT_EQ(manager->state(), ManagerState::IDLE);
  EXPECT_FALSE(manager->isLoadingScene());
  EXPECT_TRUE(game.Engine().scenes.IsOpen("a"));
  EXPECT_TRUE(game.Engine().scenes.IsOpen("main"));
  EXPECT_TRUE(game.Logged("starts preloading scene a"));
  EXPECT_TRUE(game.Logged("ready to load"));
}

TEST_F(GameManagerTest, RequestsWaitInTurnAndThoseForTheLoadingOrAnOpenSceneAnswerAtOnce) {
  game.Load("other", LoadSceneMode::Additive);
  manager->PreloadScene("other", LoadSceneMode::Additive);
  manager->PreloadAndActivateScene("other", LoadSceneMode::Additive, Heard());
  EXPECT_EQ(Take(), (Lines{"callback other"})) << "an open scene raises no event";
  EXPECT_FALSE(manager->isLoadingScene());

  manager->PreloadAndActivateScene("a", LoadSceneMode::Additive, Heard());
  manager->PreloadAndActivateScene("b", LoadSceneMode::Additive, Heard());
  EXPECT_EQ(Take(), (Lines{"requested(a)", "progress(a, 0.0)"}));
  // The scene loading right now answers before it is active; one that only waits in the queue is queued again.
  manager->PreloadAndActivateScene("a", LoadSceneMode::Additive, Heard());
  EXPECT_EQ(Take(), (Lines{"callback a"}));
  manager->PreloadAndActivateScene("b", LoadSceneMode::Additive, Heard());
  // Both requests for b are counted and a is not: the load in progress has left the queue.
  EXPECT_EQ(manager->pendingLoads.size(), 2u);

  // Frame one gives 0.5, frame two finishes a, and frame three activates it and starts b at once.
  // Taking one b leaves its duplicate, hence a count of 1.
  game.Frame(3);
  EXPECT_EQ(Take(), (Lines{"progress(a, 0.5)", "finished(a)", "callback a", "activated(a)", "requested(b)", "progress(b, 0.0)"}));
  EXPECT_EQ(manager->pendingLoads.size(), 1u);
}

TEST_F(GameManagerTest, ALoadWithoutActivationWaitsForActivatePreloadedScene) {
  const char* notWaiting = "GameManager was asked to activate a scene and is not waiting a scene activation.";
  // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well.
  try {
    manager->ActivatePreloadedScene();
    ADD_FAILURE() << "no error while idle";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), notWaiting);
  }

  manager->PreloadScene("a", LoadSceneMode::Additive);
  manager->PreloadAndActivateScene("b", LoadSceneMode::Additive, Heard());
  // A self-activating load is done after three frames; five show that this one is really held,
  // with b behind it.
  game.Frame(5);
  EXPECT_EQ(manager->state(), ManagerState::WAITING_ACTIVATION);
  EXPECT_FALSE(game.Engine().scenes.IsOpen("a"));
  EXPECT_EQ(manager->pendingLoads.size(), 1u) << "the queue waits behind the held load";
  Take();

  // Moves the state on at once, but the activated event needs another frame. No callback line
  // follows, since PreloadScene was given none.
  manager->ActivatePreloadedScene();
  EXPECT_EQ(manager->state(), ManagerState::ACTIVATING);
  game.Frame();
  EXPECT_EQ(Take(), (Lines{"activated(a)", "requested(b)", "progress(b, 0.0)"}));

  // Asked while b still loads: an error, but the mark stays and b activates when it is ready.
  Take();
  manager->PreloadScene("other", LoadSceneMode::Additive);
  EXPECT_THROW(manager->ActivatePreloadedScene(), std::logic_error);
  game.Frame(3);
  EXPECT_EQ(Take(),
            (Lines{"progress(b, 0.5)", "finished(b)", "callback b", "activated(b)", "requested(other)", "progress(other, 0.0)"}));
}

TEST_F(GameManagerTest, ASceneThatCannotBeLoadedIsReportedAndTheQueueGoesOn) {
  manager->PreloadAndActivateScene("missing", LoadSceneMode::Additive, Heard());
  manager->PreloadAndActivateScene("b", LoadSceneMode::Additive, Heard());
  // By the third frame the failed load is behind and b has just been requested, so its progress
  // stands at 0.0. The counts leave open which earlier events the missing scene raises.
  game.Frame(3);
  EXPECT_TRUE(game.Logged("GameManager could not load the scene missing", engine::LogLevel::Error));
  Lines lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "callback missing"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "activated(missing)"), 0);
  EXPECT_EQ(lines.back(), "progress(b, 0.0)");
  game.Frame(3);
  EXPECT_EQ(Take(), (Lines{"progress(b, 0.5)", "finished(b)", "callback b", "activated(b)"}));
  EXPECT_EQ(manager->state(), ManagerState::IDLE);
}

TEST_F(GameManagerTest, OtherScenesLoadedDuringAPreloadAreLogged) {
  manager->PreloadAndActivateScene("a", LoadSceneMode::Additive, Heard());
  // Loaded directly through the game, not the manager, while a is still preloading: this is the
  // load the log must mention.
  game.Load("other", LoadSceneMode::Additive);
  game.Frame(3);
  // By now a has been activated, so this load comes too late to be logged.
  game.Load("b", LoadSceneMode::Additive);
  EXPECT_TRUE(game.Logged("Loaded other  Additive"));
  // The logger goes when activation begins, before its own scene arrives.
  EXPECT_FALSE(game.Logged("Loaded a"));
  EXPECT_FALSE(game.Logged("Loaded b"));
  EXPECT_TRUE(game.Engine().scenes.IsOpen("a"));
}

}  // namespace
