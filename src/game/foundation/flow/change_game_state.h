#pragma once
// Asks for a change of game state by raising the change-request event with its state; bound to buttons and
// other authored callbacks. The event is required; the state may be none, which asks the game to quit.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

class ChangeGameState : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeGameState>& type);

  void ChangeState();

  engine::Ref<GameStateGameEvent> OnGameStateChangeRequest;
  engine::Ref<GameState> stateToReach;
};

}  // namespace nelva
