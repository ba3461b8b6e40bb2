#pragma once
// A game state with an entry and an exit timeline, each chosen by a dealer when asked. Either dealer may be
// null: its timeline is then none.

#include "game/flow/timeline/game_state_timeline_dealer.h"
#include "game/foundation/flow/game_state.h"

namespace nelva {

class TimelineGameState : public GameState {
 public:
  static void Describe(engine::TypeBuilder<TimelineGameState>& type);

  virtual engine::Ref<engine::TimelineAsset> DoInTimeline();
  virtual engine::Ref<engine::TimelineAsset> DoOutTimeline();
  /// The dealer when it is a GameStateTimelineDealer, else null.
  virtual engine::Ref<GameStateTimelineDealer> InTimelineDealer() const {
    return doInTimelineDealer.As<GameStateTimelineDealer>();
  }
  virtual engine::Ref<GameStateTimelineDealer> OutTimelineDealer() const {
    return doOutTimelineDealer.As<GameStateTimelineDealer>();
  }

  engine::Ref<TimelineDealer> doInTimelineDealer;
  engine::Ref<TimelineDealer> doOutTimelineDealer;
};

}  // namespace nelva
