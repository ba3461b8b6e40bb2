/*
 * Pins down what authored content relies on in the flow types: the full names they are registered
 * under and the labels of their event arguments. The first test registers the types and looks each
 * name up in the registry; the second asks event objects directly and needs neither a running game
 * nor the registry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/type.h"
#include "game/foundation/flow/flow_test_support.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/flow/scene_preload_events.h"
#include "game/foundation/flow/system_events.h"

namespace {

// Content and saved data name these types by their full names, so the names are part of the content format.
TEST(FlowTypes, AreRegisteredUnderTheirFullNamesWithTheirEventCompanions) {
  flow_test::RegisterTypes();
  const char* const types[] = {
      "com.ZEK.Sequence.Sequence",
      "com.ZEK.InitializationHandler.InitializationHandler",
      "com.ZEK.InitializationHandler.InitWrapperItemBase",
      "com.ZEK.InitializationHandler.InitWrapperBase",
      "com.ZEK.InitializationHandler.AssetsInitializer",
      "NelvaTeam.GameStateSystem.GameState",
      "NelvaTeam.GameStateSystem.GameFlow",
      "NelvaTeam.GameStateSystem.ChangeGameState",
      "NelvaTeam.GameStateSystem.ObjectActivatorDuringGameState",
      "NelvaTeam.GameStateSystem.CallbackOnGameStateEvent",
      "NelvaTeam.GameStateSystem.SceneLoaderOnGameStateChanged",
      "com.ZEK.GameManager.GameManager",
      "com.ZEK.SystemEventsHandler.SystemEventsHandler",
  };
  for (const char* name : types) EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
  // Only the event's own name is listed; the names of its companions are built from it below.
  const char* const events[] = {
      "NelvaTeam.GameStateSystem.GameEvents.GameStateGameEvent",
      "NelvaTeam.GameStateSystem.GameEvents.GameStateBooleanGameEvent",
      "com.ZEK.SystemEventsHandler.SceneLoadGameEvent",
      "com.ZEK.SystemEventsHandler.SceneUnloadGameEvent",
      "com.ZEK.SystemEventsHandler.ActiveSceneChangedGameEvent",
      "com.ZEK.SystemEventsHandler.FocusModeChangedGameEvent",
      "com.ZEK.SystemEventsHandler.ScreenOrientationChangeGameEvent",
      "com.ZEK.GameManager.ScenePreloadStringGameEvent",
      "com.ZEK.GameManager.ScenePreloadProgressGameEvent",
  };
  // Held as std::string so that the suffix can be appended with +; two plain character pointers
  // could not be added.
  for (const std::string name : events) {
    // The empty suffix checks the event itself. SceneLoadGameEvent, for example, must also be
    // found as SceneLoadGameEventCaller and SceneLoadGameEventListener.
    for (const char* suffix : {"", "Caller", "Listener"}) {
      EXPECT_NE(engine::TypeRegistry::Find(name + suffix), nullptr) << name + suffix;
    }
  }
}

TEST(FlowTypes, EventsLabelTheirArguments) {
  struct Case {
    // A reference to the shared base lets one table hold events with different arguments; the
    // events are locals declared before the table and outlive it.
    const nelva::GameEventBase& event;
    std::vector<std::string> labels;
  };
  const nelva::GameStateGameEvent state;
  const nelva::GameStateBooleanGameEvent stateBoolean;
  const nelva::SceneLoadGameEvent load;
  const nelva::SceneUnloadGameEvent unload;
  const nelva::ActiveSceneChangedGameEvent active;
  const nelva::FocusModeChangedGameEvent focus;
  const nelva::ScreenOrientationChangeGameEvent orientation;
  const nelva::ScenePreloadStringGameEvent preload;
  const nelva::ScenePreloadProgressGameEvent progress;
  // A closing "" asks for the label one past the last argument. The state event has one argument,
  // so index 0 gives "state" and index 1 gives an empty string instead of failing.
  const Case cases[] = {
      {state, {"state", ""}},
      {stateBoolean, {"state", "boolean", ""}},
      {load, {"Scene", "LoadMode", ""}},
      {unload, {"Scene", ""}},
      {active, {"Old Scene", "New Scene", ""}},
      {focus, {"Focus", ""}},
      {orientation, {"Orientation"}},
      {preload, {"Scene", ""}},
      {progress, {"Scene", "Progress", ""}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(c.event.ArgumentLabel(i), c.labels[i]) << i;
  }
}

}  // namespace
