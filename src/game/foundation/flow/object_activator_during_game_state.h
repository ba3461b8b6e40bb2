#pragma once
// Keeps its object active only while one of the listed game states is started: a started event activates it
// exactly when its state is listed (a started event with none deactivates it), any finished event deactivates
// it. It subscribes when it wakes, so an object authored inactive never reacts.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

class ObjectActivatorDuringGameState : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ObjectActivatorDuringGameState>& type);

  GameStateGameEventHandle OnGameStateStarted;
  GameStateGameEventHandle OnGameStateFinished;
  std::vector<engine::Ref<GameState>> statesToBeEnabled;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Show(engine::Ref<GameState> started);
  void Hide(engine::Ref<GameState> finished);
};

}  // namespace nelva
