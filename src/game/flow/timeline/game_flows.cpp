/*
 * Connects game-state changes to timelines. Both flows tell a state's dealer which state lies on
 * the other side of the change; TimelineGameFlow then also plays the timeline through its
 * controller, while NodesGameFlow stops at the dealer. TimelineLauncher only has its description
 * here.
 */
#include "engine/content/describe.h"
#include "game/flow/timeline/nodes_game_flow.h"
#include "game/flow/timeline/timeline_game_flow.h"
#include "game/flow/timeline/timeline_game_state.h"
#include "game/flow/timeline/timeline_launcher.h"

namespace nelva {

using engine::Ref;

void NodesGameFlow::Describe(engine::TypeBuilder<NodesGameFlow>& type) {
  type.Base<GameFlow>().Field("controller", &NodesGameFlow::controller);
}

// Going from A to B, A's exit dealer receives B, so the exit can depend on the destination.
void NodesGameFlow::Finishing(Ref<GameState> finishingState) {
  auto* timed = dynamic_cast<TimelineGameState*>(finishingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->OutTimelineDealer().Get()) dealer->SetState(nextState);
}

// The mirror case: B's entry dealer receives A.
void NodesGameFlow::Starting(Ref<GameState> startingState) {
  auto* timed = dynamic_cast<TimelineGameState*>(startingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->InTimelineDealer().Get()) dealer->SetState(previousState);
}

void TimelineGameFlow::Describe(engine::TypeBuilder<TimelineGameFlow>& type) {
  type.Base<GameFlow>().Field("controller", &TimelineGameFlow::controller);
}

void TimelineGameFlow::Starting(Ref<GameState> startingState) {
  GameFlow::Starting(startingState);
  auto* timed = dynamic_cast<TimelineGameState*>(startingState.Get());
  if (!timed) return;
  // Set before the timeline is asked for, because a dealer's lookup reads the neighbour and then
  // forgets it. A state without a dealer skips this, but its timeline is still played.
  if (GameStateTimelineDealer* dealer = timed->InTimelineDealer().Get()) dealer->SetState(previousState);
  controller->PlayTimeline(timed->DoInTimeline());
}

// The base step runs for every state, before the cast can end the method.
void TimelineGameFlow::Finishing(Ref<GameState> finishingState) {
  GameFlow::Finishing(finishingState);
  auto* timed = dynamic_cast<TimelineGameState*>(finishingState.Get());
  if (!timed) return;
  if (GameStateTimelineDealer* dealer = timed->OutTimelineDealer().Get()) dealer->SetState(nextState);
  controller->PlayTimeline(timed->DoOutTimeline());
}

void TimelineLauncher::Describe(engine::TypeBuilder<TimelineLauncher>& type) {
  type.Base<engine::Component>()
      .Field("dealer", &TimelineLauncher::dealer)
      .Field("controller", &TimelineLauncher::controller)
      .Method("LaunchTimeline", &TimelineLauncher::LaunchTimeline);
}

}  // namespace nelva
