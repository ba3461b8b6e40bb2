#pragma once
// The environment loader: decides which scene of the chosen destination (its walk-in camp or its table-top
// board) the base scene loader loads when one of its game states arrives, and unloads that scene when its game
// state unloads, raising `OnBackgroundUnloaded` after the unload was started.
//
// An environment without both scene names is ignored. `HandleOnPressedCampFromBoard` switches to the camp while
// the board is shown: `sceneToUnload` keeps the board for the next unload. The loader also remembers the scene
// it last had loaded, and an unload always takes that scene (then the scene to unload, then `sceneName`), so that
// choosing the camp from the board twice, or changing the kind while a scene is shown, never leaves a scene
// loaded. An unload for a state that is none or not the loader's, or before any scene was chosen, does nothing
// and raises nothing. Unloading a scene that is not open does nothing either.

#include <string>

#include "engine/core/ref.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/flow/scene_loader_on_game_state_changed.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class EnvironmentLoader : public SceneLoaderOnGameStateChanged {
 public:
  static void Describe(engine::TypeBuilder<EnvironmentLoader>& type);

  /// Remembers `sceneName` as the loaded scene, then loads it as the base does.
  void React() override;
  /// Unloads the scene that was loaded, for one of the loader's states.
  virtual void UnloadScene(engine::Ref<GameState> state);

  void ChangeGameSceneToLoad(engine::Ref<EnvironmentGameItem> newEnvironment);
  void OnCampChosenReaction();
  void OnBoardChosenReaction();
  void HandleOnPressedCampFromBoard();

  /// The scene that the loader last had loaded and has not unloaded since; empty when none.
  const std::string& LoadedSceneName() const { return loadedSceneName; }

  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  GameEventHandle OnBoardChosen;
  GameEventHandle OnCampChosen;
  engine::Ref<GameEvent> OnBackgroundUnloaded;
  GameStateGameEventHandle OnGameStateUnloaded;
  GameEventHandle OnPressedCampFromBoard;  ///< the camp chosen while the board is shown
  engine::Ref<EnvironmentGameItem> currentEnvironment;
  std::string sceneToUnload;  ///< the scene to unload instead of `sceneName` once; set by a camp-from-board choice

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  std::string loadedSceneName;  ///< run-time only
};

}  // namespace nelva
