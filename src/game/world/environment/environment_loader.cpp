/*
 * Picks the scene name that the base loader uses and later unloads what was loaded. A camp or
 * board choice copies a name from the current environment into sceneName, React records it as
 * loaded, and UnloadScene uses up that record and raises the closing event. The environment has to
 * be chosen before the kind, since each choice reads currentEnvironment as it stands at that
 * moment.
 */
#include "game/world/environment/environment_loader.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"

namespace nelva {

namespace {

/// Starts unloading the first open scene of that name; nothing when none is open. The result is not awaited.
void StartUnloadingScene(const std::string& name) {
  engine::SceneManager& scenes = engine::Engine::Current().scenes;
  for (const engine::Scene scene : scenes.Open()) {
    // The persistent scene is passed over even if its name matches. Returning right after the
    // unload also keeps the loop from going on over the open scenes once one is being removed.
    if (scene != scenes.Persistent() && scenes.NameOf(scene) == name) {
      scenes.Unload(scene);
      return;
    }
  }
}

}  // namespace

void EnvironmentLoader::Describe(engine::TypeBuilder<EnvironmentLoader>& type) {
  type.Base<SceneLoaderOnGameStateChanged>()
      .Field("OnEnvironmentChosen", &EnvironmentLoader::OnEnvironmentChosen)
      .Field("OnBoardChosen", &EnvironmentLoader::OnBoardChosen)
      .Field("OnCampChosen", &EnvironmentLoader::OnCampChosen)
      .Field("OnBackgroundUnloaded", &EnvironmentLoader::OnBackgroundUnloaded)
      .Field("OnGameStateUnloaded", &EnvironmentLoader::OnGameStateUnloaded)
      .Field("OnPressedCampFromBoard", &EnvironmentLoader::OnPressedCampFromBoard)
      .Field("currentEnvironment", &EnvironmentLoader::currentEnvironment)
      .Field("sceneToUnload", &EnvironmentLoader::sceneToUnload)
      .Method("ChangeGameSceneToLoad", &EnvironmentLoader::ChangeGameSceneToLoad)
      .Method("OnCampChosenReaction", &EnvironmentLoader::OnCampChosenReaction)
      .Method("OnBoardChosenReaction", &EnvironmentLoader::OnBoardChosenReaction)
      .Method("UnloadScene", &EnvironmentLoader::UnloadScene)
      .Method("HandleOnPressedCampFromBoard", &EnvironmentLoader::HandleOnPressedCampFromBoard);
}

void EnvironmentLoader::OnWake() {
  SceneLoaderOnGameStateChanged::OnWake();
  OnEnvironmentChosen.AddEventListener({this, &EnvironmentLoader::ChangeGameSceneToLoad});
  OnBoardChosen.AddEventListener({this, &EnvironmentLoader::OnBoardChosenReaction});
  OnCampChosen.AddEventListener({this, &EnvironmentLoader::OnCampChosenReaction});
  OnGameStateUnloaded.AddEventListener({this, &EnvironmentLoader::UnloadScene});
  OnPressedCampFromBoard.AddEventListener({this, &EnvironmentLoader::HandleOnPressedCampFromBoard});
}

void EnvironmentLoader::OnDestroyed() {
  SceneLoaderOnGameStateChanged::OnDestroyed();
  OnEnvironmentChosen.RemoveEventListener({this, &EnvironmentLoader::ChangeGameSceneToLoad});
  OnBoardChosen.RemoveEventListener({this, &EnvironmentLoader::OnBoardChosenReaction});
  OnCampChosen.RemoveEventListener({this, &EnvironmentLoader::OnCampChosenReaction});
  OnGameStateUnloaded.RemoveEventListener({this, &EnvironmentLoader::UnloadScene});
  OnPressedCampFromBoard.RemoveEventListener({this, &EnvironmentLoader::HandleOnPressedCampFromBoard});
}

void EnvironmentLoader::React() {
  // Recorded before the base runs, so later changes to sceneName do not affect what the next
  // unload takes. An empty name leaves the earlier record in place.
  if (!sceneName.empty()) loadedSceneName = sceneName;
  SceneLoaderOnGameStateChanged::React();
}

void EnvironmentLoader::ChangeGameSceneToLoad(engine::Ref<EnvironmentGameItem> newEnvironment) {
  const EnvironmentGameItem* item = newEnvironment.Get();
  // A rejected environment leaves the previous one current. An accepted one does not touch
  // sceneName either; that waits for the next camp or board choice.
  if (!item || item->CampSceneName().empty() || item->BoardSceneName().empty()) return;
  currentEnvironment = newEnvironment;
}

void EnvironmentLoader::OnCampChosenReaction() {
  if (const EnvironmentGameItem* item = currentEnvironment.Get()) sceneName = item->CampSceneName();
}

void EnvironmentLoader::OnBoardChosenReaction() {
  // Without a current environment sceneName keeps its old value, so an early choice has no effect.
  if (const EnvironmentGameItem* item = currentEnvironment.Get()) sceneName = item->BoardSceneName();
}

void EnvironmentLoader::HandleOnPressedCampFromBoard() {
  // A second choice before the next unload keeps the board: the camp is not what is shown.
  if (sceneToUnload.empty()) sceneToUnload = sceneName;
  // Has to come after the save above, because it overwrites sceneName. With the board "B" shown
  // and the camp "C", sceneToUnload becomes "B" and sceneName "C".
  OnCampChosenReaction();
}

void EnvironmentLoader::UnloadScene(engine::Ref<GameState> state) {
  if (!state || std::find(stateToReactTo.begin(), stateToReactTo.end(), state) == stateToReactTo.end()) return;
  // A copy, since the members it may come from are cleared below. If "B" was loaded and sceneName
  // has already moved on to "C", this gives "B".
  const std::string scene = !loadedSceneName.empty() ? loadedSceneName : !sceneToUnload.empty() ? sceneToUnload : sceneName;
  if (scene.empty()) return;
  // Both records are used up together. A second unload before the next load therefore falls back
  // to sceneName.
  loadedSceneName.clear();
  sceneToUnload.clear();
  // The unload destroys the scene's objects at once: nothing of this component is read after it.
  const engine::Ref<GameEvent> unloaded = OnBackgroundUnloaded;
  StartUnloadingScene(scene);
  // Raised through the local reference taken before the unload. It is raised even when no open
  // scene had the name, so listeners cannot take it as proof that a scene was closed.
  if (GameEvent* event = unloaded.Get()) event->Raise();
}

}  // namespace nelva
