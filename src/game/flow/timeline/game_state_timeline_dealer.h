#pragma once
// Picks a timeline by the neighbouring game state, set just before the lookup (the state left, or the state
// about to come); the state is forgotten after every lookup that had one, and the default serves when the state
// has no entry, its entry no timeline, or there is no state.

#include <vector>

#include "game/flow/timeline/timeline_dealer.h"
#include "game/foundation/flow/game_state.h"

namespace nelva {

class GameStateTimelineDealer : public TimelineDealer {
 public:
  struct TimelineForGameState {
    static void Describe(engine::TypeBuilder<TimelineForGameState>& type);
    engine::Ref<engine::TimelineAsset> timeline;
    engine::Ref<GameState> state;
  };

  static void Describe(engine::TypeBuilder<GameStateTimelineDealer>& type);
  engine::Ref<engine::TimelineAsset> GetTimeline() override;
  void SetState(engine::Ref<GameState> neighbour) { state = neighbour; }

  std::vector<TimelineForGameState> timelines;
  engine::Ref<GameState> state;  ///< not authored
};

}  // namespace nelva
