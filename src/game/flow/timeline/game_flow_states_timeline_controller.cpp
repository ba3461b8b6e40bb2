/*
 * Lets three game-state events drive the inherited timeline controller. The initialised handler
 * stores a timeline that the started handler later plays, so the two share the controller's held
 * timeline and rely on that order of events.
 */
#include "game/flow/timeline/game_flow_states_timeline_controller.h"

#include "engine/content/describe.h"
#include "game/flow/timeline/timeline_game_state.h"

namespace nelva {

using engine::Ref;

void GameFlowStatesTimelineController::Describe(engine::TypeBuilder<GameFlowStatesTimelineController>& type) {
  type.Base<TimelineController>()
      .Field("OnGameStateInitialized", &GameFlowStatesTimelineController::OnGameStateInitialized)
      .Field("OnGameStateStarted", &GameFlowStatesTimelineController::OnGameStateStarted)
      .Field("OnGameStateFinished", &GameFlowStatesTimelineController::OnGameStateFinished);
}

void GameFlowStatesTimelineController::OnWake() {
  OnGameStateInitialized.AddEventListener({this, &GameFlowStatesTimelineController::SetInTimeline});
  OnGameStateStarted.AddEventListener({this, &GameFlowStatesTimelineController::PlayCurrentTimeline});
  OnGameStateFinished.AddEventListener({this, &GameFlowStatesTimelineController::SetOutTimeline});
}

// Removes the same object-and-method pairs that OnWake added; keep the two lists matched when
// adding an event.
void GameFlowStatesTimelineController::OnDestroyed() {
  OnGameStateInitialized.RemoveEventListener({this, &GameFlowStatesTimelineController::SetInTimeline});
  OnGameStateStarted.RemoveEventListener({this, &GameFlowStatesTimelineController::PlayCurrentTimeline});
  OnGameStateFinished.RemoveEventListener({this, &GameFlowStatesTimelineController::SetOutTimeline});
}

// The cast gives null for other kinds of state, which leaves the previously held timeline in
// place.
void GameFlowStatesTimelineController::SetInTimeline(Ref<GameState> state) {
  if (auto* timed = dynamic_cast<TimelineGameState*>(state.Get())) SetTimeline(timed->DoInTimeline());
}

// Ignores which state started: it plays whatever is held, even from an earlier state.
void GameFlowStatesTimelineController::PlayCurrentTimeline(Ref<GameState>) { PlayTimeline(); }

// Needs no later event, since the exit timeline is passed straight to PlayTimeline.
void GameFlowStatesTimelineController::SetOutTimeline(Ref<GameState> state) {
  if (auto* timed = dynamic_cast<TimelineGameState*>(state.Get())) PlayTimeline(timed->DoOutTimeline());
}

}  // namespace nelva
