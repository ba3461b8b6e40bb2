/*
 * Registers the flow module's components, assets and events with the engine, each under a fixed
 * string name. Plain types go through Register and events through RegisterEventFamily. The calls
 * are grouped by subsystem: sequences, initialisation, game states, scene preloading and system
 * events.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/flow/assets_initializer.h"
#include "game/foundation/flow/callback_on_game_state_event.h"
#include "game/foundation/flow/change_game_state.h"
#include "game/foundation/flow/game_flow.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/flow/init_wrapper_base.h"
#include "game/foundation/flow/initialization_handler.h"
#include "game/foundation/flow/object_activator_during_game_state.h"
#include "game/foundation/flow/scene_loader_on_game_state_changed.h"
#include "game/foundation/flow/scene_preload_events.h"
#include "game/foundation/flow/sequence.h"
#include "game/foundation/flow/system_events.h"
#include "game/foundation/flow/system_events_handler.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

// A new flow type needs its include above and a line here. The string is independent of the C++
// name, so a class can be renamed or moved between namespaces without changing the name it is
// registered under.
void RegisterFlowTypes() {
  engine::Register<SequenceItem>("com.ZEK.Sequence.SequenceItem");
  engine::Register<Sequence>("com.ZEK.Sequence.Sequence");

  // This base class is registered under a name of its own, and its description carries the
  // _dependences field that InitializationHandler reads to order the items.
  engine::Register<InitWrapperItemBase>("com.ZEK.InitializationHandler.InitWrapperItemBase");
  engine::Register<InitWrapperBase>("com.ZEK.InitializationHandler.InitWrapperBase");
  engine::Register<AssetsInitializer>("com.ZEK.InitializationHandler.AssetsInitializer");
  engine::Register<InitializationHandler>("com.ZEK.InitializationHandler.InitializationHandler");

  engine::Register<GameState>("NelvaTeam.GameStateSystem.GameState");
  engine::Register<GameFlow>("NelvaTeam.GameStateSystem.GameFlow");
  engine::Register<ChangeGameState>("NelvaTeam.GameStateSystem.ChangeGameState");
  engine::Register<ObjectActivatorDuringGameState>("NelvaTeam.GameStateSystem.ObjectActivatorDuringGameState");
  // A component of exactly this type throws from React as soon as a listed state arrives; it takes
  // a subclass to do something useful.
  engine::Register<ReactToGameStateEvent>("NelvaTeam.GameStateSystem.ReactToGameStateEvent");
  engine::Register<CallbackOnGameStateEvent>("NelvaTeam.GameStateSystem.CallbackOnGameStateEvent");
  engine::Register<SceneLoaderOnGameStateChanged>("NelvaTeam.GameStateSystem.SceneLoaderOnGameStateChanged");
  // These two events differ in payload: the first carries a state, the second a state and a bool.
  // Both headers' declarations are followed by NELVA_EVENT_COMPANIONS, and both are registered as
  // families.
  RegisterEventFamily<GameStateGameEvent>("NelvaTeam.GameStateSystem.GameEvents.GameStateGameEvent");
  RegisterEventFamily<GameStateBooleanGameEvent>("NelvaTeam.GameStateSystem.GameEvents.GameStateBooleanGameEvent");

  engine::Register<GameManager>("com.ZEK.GameManager.GameManager");
  // GameManager's event fields use these two types: the string event serves for requested,
  // finished and activated, and the progress event carries the scene name with a number.
  RegisterEventFamily<ScenePreloadStringGameEvent>("com.ZEK.GameManager.ScenePreloadStringGameEvent");
  RegisterEventFamily<ScenePreloadProgressGameEvent>("com.ZEK.GameManager.ScenePreloadProgressGameEvent");

  engine::Register<SystemEventsHandler>("com.ZEK.SystemEventsHandler.SystemEventsHandler");
  RegisterEventFamily<SceneLoadGameEvent>("com.ZEK.SystemEventsHandler.SceneLoadGameEvent");
  RegisterEventFamily<SceneUnloadGameEvent>("com.ZEK.SystemEventsHandler.SceneUnloadGameEvent");
  RegisterEventFamily<ActiveSceneChangedGameEvent>("com.ZEK.SystemEventsHandler.ActiveSceneChangedGameEvent");
  RegisterEventFamily<FocusModeChangedGameEvent>("com.ZEK.SystemEventsHandler.FocusModeChangedGameEvent");
  RegisterEventFamily<ScreenOrientationChangeGameEvent>("com.ZEK.SystemEventsHandler.ScreenOrientationChangeGameEvent");
}

}  // namespace nelva
