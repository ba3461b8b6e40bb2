/*
 * Plays a state's entry timeline when it starts and its exit timeline when it finishes, after the
 * base flow's own step; a state that is not a TimelineGameState gets the base step alone.
 */
#include "game/flow/timeline/timeline_game_flow.h"

#include "engine/content/describe.h"
#include "game/flow/timeline/timeline_game_state.h"

namespace nelva {

using engine::Ref;

void TimelineGameFlow::Describe(engine::TypeBuilder<TimelineGameFlow>& type) {
  type.Base<GameFlow>().Field("controller", &TimelineGameFlow::controller);
}

void TimelineGameFlow::Starting(Ref<GameState> startingState) {
  GameFlow::Starting(startingState);
  auto* timed = dynamic_cast<TimelineGameState*>(startingState.Get());
  if (!timed) return;
  // Must come before DoInTimeline, which asks the same dealer for its timeline: told later, the
  // dealer would choose by the state it held before.
  if (GameStateTimelineDealer* dealer = timed->InTimelineDealer().Get()) dealer->SetState(previousState);
  controller->PlayTimeline(timed->DoInTimeline());
}

void TimelineGameFlow::Finishing(Ref<GameState> finishingState) {
  GameFlow::Finishing(finishingState);
  auto* timed = dynamic_cast<TimelineGameState*>(finishingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->OutTimelineDealer().Get()) dealer->SetState(nextState);
  // Without an exit dealer this passes null, which takes the player's timeline away and starts
  // nothing.
  controller->PlayTimeline(timed->DoOutTimeline());
}

}  // namespace nelva
