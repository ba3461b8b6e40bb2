#pragma once
// Invokes an authored callback list when a game-state event arrives with one of its listed states.

#include "engine/scene/callback_list.h"
#include "game/foundation/flow/react_to_game_state_event.h"

namespace nelva {

class CallbackOnGameStateEvent : public ReactToGameStateEvent {
 public:
  static void Describe(engine::TypeBuilder<CallbackOnGameStateEvent>& type);

  void React() override { OnGameStateEventReaction.Invoke(); }

  engine::CallbackList<> OnGameStateEventReaction;
};

}  // namespace nelva
