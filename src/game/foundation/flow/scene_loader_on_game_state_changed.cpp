/*
 * Asks the manager to load the scene and moves the flow on from the manager's callbacks, not from
 * the request itself. Both outcomes end in the same next-step event, and a failure differs only in
 * being logged first.
 */
#include "game/foundation/flow/scene_loader_on_game_state_changed.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_serializer.h"

namespace nelva {

void SceneLoaderOnGameStateChanged::Describe(engine::TypeBuilder<SceneLoaderOnGameStateChanged>& type) {
  type.Base<ReactToGameStateEvent>()
      .Field("OnNextStepGameState", &SceneLoaderOnGameStateChanged::OnNextStepGameState)
      .Field("manager", &SceneLoaderOnGameStateChanged::manager)
      .Field("sceneName", &SceneLoaderOnGameStateChanged::sceneName)
      .Field("loadMode", &SceneLoaderOnGameStateChanged::loadMode);
}

void SceneLoaderOnGameStateChanged::React() {
  // An empty name returns before the manager is used, so neither callback is handed over.
  if (sceneName.empty()) return;
  manager->PreloadAndActivateScene(sceneName, loadMode, {this, &SceneLoaderOnGameStateChanged::OnSceneActivated},
                                   {this, &SceneLoaderOnGameStateChanged::OnSceneFailed});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its payload by value
void SceneLoaderOnGameStateChanged::OnSceneActivated(std::string activated) {
  // A report for another scene is ignored: with sceneName "Lobby", an activation of "Map" raises
  // nothing and one of "Lobby" raises the event.
  if (activated == sceneName) OnNextStepGameState->Raise();
}

void SceneLoaderOnGameStateChanged::OnSceneFailed(std::string failed) {
  if (failed != sceneName) return;
  // A state that waited for ever would hold every later change of state.
  engine::Log::Error("{} goes on without its scene {}, which could not be loaded", DebugName(), failed);
  OnNextStepGameState->Raise();
}

}  // namespace nelva
