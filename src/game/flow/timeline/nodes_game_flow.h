#pragma once
// The game's flow: a GameFlow that tells a TimelineGameState's dealers the neighbouring state before their next
// lookup (on finishing, the state that comes next; on starting, the state that was left). A controller of the
// game states plays the timelines. `controller` is kept for the shape of the flow and not used.

#include "game/flow/graph/sm_player.h"
#include "game/foundation/flow/game_flow.h"

namespace nelva {

class NodesGameFlow : public GameFlow {
 public:
  static void Describe(engine::TypeBuilder<NodesGameFlow>& type);

  engine::Ref<SMPlayer> controller;

 protected:
  void Finishing(engine::Ref<GameState> finishingState) override;
  void Starting(engine::Ref<GameState> startingState) override;
};

}  // namespace nelva
