/*
 * Answers each request for a timeline by asking the matching dealer at that moment; no result is
 * stored, so it can differ between calls.
 */
#include "game/flow/timeline/timeline_game_state.h"

#include "engine/content/describe.h"

namespace nelva {

void TimelineGameState::Describe(engine::TypeBuilder<TimelineGameState>& type) {
  type.Base<GameState>()
      .Field("doInTimelineDealer", &TimelineGameState::doInTimelineDealer)
      .Field("doOutTimelineDealer", &TimelineGameState::doOutTimelineDealer);
}

// GetTimeline is virtual, so a dealer that chooses by the neighbouring state must be told that
// state before this call.
engine::Ref<engine::TimelineAsset> TimelineGameState::DoInTimeline() {
  TimelineDealer* dealer = doInTimelineDealer.Get();
  return dealer ? dealer->GetTimeline() : nullptr;
}

engine::Ref<engine::TimelineAsset> TimelineGameState::DoOutTimeline() {
  TimelineDealer* dealer = doOutTimelineDealer.Get();
  return dealer ? dealer->GetTimeline() : nullptr;
}

}  // namespace nelva
