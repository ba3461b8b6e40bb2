#pragma once
// Loads a scene, with activation, when one of its game states arrives, and raises the flow's next-step event
// once that scene is active (at once when it is open already). A scene that cannot be loaded is logged, and the
// flow goes on all the same. With no scene name it does nothing. The manager and the next-step event are required.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/react_to_game_state_event.h"

namespace nelva {

class SceneLoaderOnGameStateChanged : public ReactToGameStateEvent {
 public:
  static void Describe(engine::TypeBuilder<SceneLoaderOnGameStateChanged>& type);

  void React() override;

  engine::Ref<GameEvent> OnNextStepGameState;
  engine::Ref<GameManager> manager;
  std::string sceneName;
  engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single;

 private:
  void OnSceneActivated(std::string activated);
  void OnSceneFailed(std::string failed);
};

}  // namespace nelva
