/*
 * Filters a game-state event by a list of states and hands matches to the virtual React, so
 * subclasses supply only the reaction.
 */
#include "game/foundation/flow/react_to_game_state_event.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/errors.h"

namespace nelva {

void ReactToGameStateEvent::Describe(engine::TypeBuilder<ReactToGameStateEvent>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateEvent", &ReactToGameStateEvent::OnGameStateEvent)
      .Field("stateToReactTo", &ReactToGameStateEvent::stateToReactTo);
}

// Throws at the first matching event, not at creation, so a missing override shows only then.
void ReactToGameStateEvent::React() { throw engine::NotImplementedError(DebugName() + " does not say how it reacts"); }

void ReactToGameStateEvent::OnWake() { OnGameStateEvent.AddEventListener({this, &ReactToGameStateEvent::Check}); }

void ReactToGameStateEvent::OnDestroyed() { OnGameStateEvent.RemoveEventListener({this, &ReactToGameStateEvent::Check}); }

void ReactToGameStateEvent::Check(engine::Ref<GameState> state) {
  // A state listed twice still causes one reaction per event.
  if (std::find(stateToReactTo.begin(), stateToReactTo.end(), state) != stateToReactTo.end()) React();
}

}  // namespace nelva
