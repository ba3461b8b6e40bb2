/*
 * Looks up a timeline for a neighbouring state that serves one lookup only: SetState must precede
 * each GetTimeline that should depend on it.
 */
#include "game/flow/timeline/game_state_timeline_dealer.h"

#include "engine/content/describe.h"

namespace nelva {

void GameStateTimelineDealer::TimelineForGameState::Describe(engine::TypeBuilder<TimelineForGameState>& type) {
  type.Field("timeline", &TimelineForGameState::timeline).Field("state", &TimelineForGameState::state);
}

void GameStateTimelineDealer::Describe(engine::TypeBuilder<GameStateTimelineDealer>& type) {
  type.Base<TimelineDealer>().Field("timelines", &GameStateTimelineDealer::timelines);
}

engine::Ref<engine::TimelineAsset> GameStateTimelineDealer::GetTimeline() {
  if (!state) return defaultTimeline;
  engine::Ref<engine::TimelineAsset> found = defaultTimeline;
  for (const TimelineForGameState& entry : timelines) {
    if (entry.state == state) {
      // The first entry for the state decides: if it has no timeline the default stands, even when
      // a later entry for the same state has one.
      if (entry.timeline) found = entry.timeline;
      break;
    }
  }
  // Cleared so that a later lookup without a new SetState gives the default, not a stale match.
  state = nullptr;
  return found;
}

}  // namespace nelva
