/*
 * Forwards the configured state to the request event; the raise is synchronous, so a listening
 * flow may already be changing state when ChangeState returns.
 */
#include "game/foundation/flow/change_game_state.h"

#include "engine/content/describe.h"

namespace nelva {

void ChangeGameState::Describe(engine::TypeBuilder<ChangeGameState>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateChangeRequest", &ChangeGameState::OnGameStateChangeRequest)
      .Field("stateToReach", &ChangeGameState::stateToReach)
      .Method("ChangeState", &ChangeGameState::ChangeState);
}

void ChangeGameState::ChangeState() { OnGameStateChangeRequest->Raise(stateToReach); }

}  // namespace nelva
