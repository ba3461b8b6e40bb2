#pragma once
// A GameFlow that plays the states' timelines itself: the entry timeline as a TimelineGameState starts (its
// dealer told the state that was left), the exit timeline as it finishes (told the state that comes next).
// `controller` is authored and required for states with timelines.

#include "game/flow/timeline/timeline_controller.h"
#include "game/foundation/flow/game_flow.h"

namespace nelva {

class TimelineGameFlow : public GameFlow {
 public:
  static void Describe(engine::TypeBuilder<TimelineGameFlow>& type);

  engine::Ref<TimelineController> controller;

 protected:
  void Finishing(engine::Ref<GameState> finishingState) override;
  void Starting(engine::Ref<GameState> startingState) override;
};

}  // namespace nelva
