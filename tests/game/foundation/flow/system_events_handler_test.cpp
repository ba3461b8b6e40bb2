/*
 * These tests drive a SystemEventsHandler through a small game and check which game events it
 * raises for focus, pause, orientation, scene, low memory and quit notifications. Start writes the
 * event assets and two scenes, loads the one that holds the handler and then attaches recorders to
 * the events. Each recorder writes what it hears as text into one shared list, and Take hands that
 * list over and empties it, so an expectation covers just what was raised since the last one.
 */
#include "game/foundation/flow/system_events_handler.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/errors.h"
#include "game/foundation/flow/flow_test_support.h"
#include "support/test_game.h"

namespace {

using Lines = std::vector<std::string>;
using nelva::AppFocusMode;

class SystemEventsHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { flow_test::RegisterTypes(); }

  // The argument is a run of JSON members without braces, spliced in after the component's "$type"
  // and a comma, so it must hold at least one member.
  void Start(const std::string& handlerFields) {
    game.Write("assets/system.json", R"([
      {"$type": "GameEvent", "$name": "LowMemory"}, {"$type": "GameEvent", "$name": "Quitting"},
      {"$type": "SceneLoadGameEvent", "$name": "SceneLoaded"}, {"$type": "SceneUnloadGameEvent", "$name": "SceneUnloaded"},
      {"$type": "ActiveSceneChangedGameEvent", "$name": "ActiveChanged"},
      {"$type": "FocusModeChangedGameEvent", "$name": "Focus"},
      {"$type": "ScreenOrientationChangeGameEvent", "$name": "Orientation"}])");
    game.Write("scenes/main.json",
               R"({"objects": [{"name": "System", "components": [{"$type": "SystemEventsHandler", )" + handlerFields + "}]}]}");
    game.Write("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    game.Start();
    game.Load("main");
    // The recorders attach after the main scene has loaded, so nothing raised while it loads
    // reaches the list.
    focus.emplace(game.Asset<nelva::FocusModeChangedGameEvent>("Focus"), "mode", lines);
    orientation.emplace(game.Asset<nelva::ScreenOrientationChangeGameEvent>("Orientation"), "orientation", lines);
  }
  // Resetting an empty optional does nothing, so this also suits tests that never filled some
  // recorders or have already dropped them.
  void TearDown() override {
    focus.reset();
    orientation.reset();
    loaded.reset();
    unloaded.reset();
    active.reset();
  }
  Lines Take() { return std::exchange(lines, {}); }

  // Members are destroyed in reverse order, so the game and the list that the recorders write to
  // are declared ahead of them.
  testing_support::TestGame game;
  Lines lines;
  std::optional<flow_test::Recorder<AppFocusMode>> focus;
  std::optional<flow_test::Recorder<int>> orientation;
  std::optional<flow_test::Recorder<engine::Scene, engine::LoadSceneMode>> loaded;
  std::optional<flow_test::Recorder<engine::Scene>> unloaded;
  std::optional<flow_test::Recorder<engine::Scene, engine::Scene>> active;
};

const char* const kAllEvents = R"("_lowMemoryEvt": "LowMemory", "_quittingEvt": "Quitting", "_loadSceneEvt": "SceneLoaded",
  "_unloadSceneEvt": "SceneUnloaded", "_activeSceneChangedEvt": "ActiveChanged", "_focusModeChangedEvt": "Focus",
  "_screenOrientationEvt": "Orientation")";

TEST_F(SystemEventsHandlerTest, PauseWinsOverFocusAndOnlyChangesOfModeAreRaised) {
  Start(kAllEvents);
  engine::Engine& engine = game.Engine();
  struct Case {
    const char* notification;
    bool value;
    Lines raised;
  };
  // The rows form one sequence, each starting from the state the last one left. In the third,
  // focus returns while the game is paused, so the mode stays PAUSED and nothing is raised; the
  // fourth ends the pause and the remembered focus gives FOCUSED.
  const Case cases[] = {
      {"focus", false, {"mode(NOT_FOCUSED)"}},
      {"pause", true, {"mode(PAUSED)"}},
      {"focus", true, {}},
      {"pause", false, {"mode(FOCUSED)"}},
      {"pause", true, {"mode(PAUSED)"}},
      {"pause", false, {"mode(FOCUSED)"}},
      {"focus", true, {}},
      {"focus", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.notification) + (c.value ? " true" : " false"));
    if (std::string(c.notification) == "focus") {
      engine.NotifyFocus(c.value);
    } else {
      engine.NotifyPause(c.value);
    }
    EXPECT_EQ(Take(), c.raised);
  }
  // Every notification is logged, also those that change nothing.
  int focusLines = 0;
  for (const auto& line : game.Lines()) focusLines += line.text == "application focus changed: True";
  // Three rows send focus true, and none of them raises an event.
  EXPECT_EQ(focusLines, 3);
  EXPECT_TRUE(game.Logged("application pause changed: False"));
}

TEST_F(SystemEventsHandlerTest, TheFirstFrameRaisesTheOrientationAndLaterFramesOnlyItsChanges) {
  Start(kAllEvents);
  game.Engine().screenOrientation = 1;
  // Of the three frames the first reports 1 and the other two find the same value, which leaves
  // one line.
  game.Frame(3);
  EXPECT_EQ(Take(), (Lines{"orientation(1)"}));
  game.Engine().screenOrientation = 3;
  game.Frame(3);
  EXPECT_EQ(Take(), (Lines{"orientation(3)"}));
}

TEST_F(SystemEventsHandlerTest, SceneAndApplicationNotificationsBecomeEvents) {
  Start(kAllEvents);
  // Attached after Start, so the load of main is not in the list and the first line is that of
  // extra.
  loaded.emplace(game.Asset<nelva::SceneLoadGameEvent>("SceneLoaded"), "loaded", lines);
  unloaded.emplace(game.Asset<nelva::SceneUnloadGameEvent>("SceneUnloaded"), "unloaded", lines);
  active.emplace(game.Asset<nelva::ActiveSceneChangedGameEvent>("ActiveChanged"), "active", lines);
  int lowMemory = 0, quitting = 0;
  struct Count : nelva::IGameEventRegister {
    int* count;
    void OnEventRaised(nelva::GameEvent&) override { ++*count; }
  } lowMemoryCount, quittingCount;
  lowMemoryCount.count = &lowMemory;
  quittingCount.count = &quitting;
  // Both counters are locals of the test body and outlive the call to Stop below, during which the
  // quitting one must still be listening.
  game.Asset<nelva::GameEvent>("LowMemory")->RegisterListener(&lowMemoryCount);
  game.Asset<nelva::GameEvent>("Quitting")->RegisterListener(&quittingCount);

  engine::Engine& engine = game.Engine();
  const engine::Scene extra = game.Load("extra", engine::LoadSceneMode::Additive);
  EXPECT_EQ(Take(), (Lines{"loaded(extra, Additive)"}));
  engine.scenes.SetActive(extra);
  EXPECT_EQ(Take(), (Lines{"active(main, extra)"}));
  engine.scenes.Unload(extra);
  // Unloading the active scene raises two events in this order. By the second one the old scene is
  // gone, so it reads as "closed", and main takes over as the active scene.
  EXPECT_EQ(Take(), (Lines{"unloaded(extra)", "active(closed, main)"}));
  engine.NotifyLowMemory();
  EXPECT_EQ(lowMemory, 1);

  // The recorders were made on the game's own assets, so they go before Stop shuts the game down.
  active.reset();
  loaded.reset();
  unloaded.reset();
  focus.reset();
  orientation.reset();
  game.Stop();
  EXPECT_EQ(quitting, 1);
}

TEST_F(SystemEventsHandlerTest, MissingOptionalEventsAreSkippedAndMissingRequiredOnesFailOncePerChange) {
  Start(R"("_focusModeChangedEvt": null)");
  engine::Engine& engine = game.Engine();
  // No event is set for low memory or scene loads here, so an exception from either of these two
  // calls would fail the test.
  engine.NotifyLowMemory();
  game.Load("extra", engine::LoadSceneMode::Additive);
  EXPECT_THROW(engine.NotifyFocus(false), engine::NullReferenceError);
  // The new value was stored before the raise failed, so the same value again changes nothing.
  EXPECT_NO_THROW(engine.NotifyFocus(false));
  // The handler's own fields show that both the mode and the focus flag were updated although the
  // raise threw.
  auto* handler = game.Find<nelva::SystemEventsHandler>("System");
  EXPECT_EQ(handler->focus, AppFocusMode::NOT_FOCUSED);
  EXPECT_FALSE(handler->focused);
}

}  // namespace
