/*
 * Hands the neighbouring state to a timed state's dealer at each end of its life, and leaves
 * playing to others.
 */
#include "game/flow/timeline/nodes_game_flow.h"

#include "engine/content/describe.h"
#include "game/flow/timeline/timeline_game_state.h"

namespace nelva {

using engine::Ref;

void NodesGameFlow::Describe(engine::TypeBuilder<NodesGameFlow>& type) {
  type.Base<GameFlow>().Field("controller", &NodesGameFlow::controller);
}

// States of other kinds, or without an exit dealer, pass with no effect.
void NodesGameFlow::Finishing(Ref<GameState> finishingState) {
  auto* timed = dynamic_cast<TimelineGameState*>(finishingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->OutTimelineDealer().Get()) dealer->SetState(nextState);
}

// The entry dealer keeps `previousState` until its next lookup uses it up.
void NodesGameFlow::Starting(Ref<GameState> startingState) {
  auto* timed = dynamic_cast<TimelineGameState*>(startingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->InTimelineDealer().Get()) dealer->SetState(previousState);
}

}  // namespace nelva
