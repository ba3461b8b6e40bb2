#pragma once
// The game-state events: one state (the flow's step events and change requests, none when a step had nothing
// to do), and a state with a queue switch (change requests that may wait for a running change).

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/flow/game_state.h"

namespace nelva {

class GameStateGameEvent : public GameEventOf<GameStateGameEvent, engine::Ref<GameState>> {
 public:
  static constexpr std::array kLabels{"state"};
};
NELVA_EVENT_COMPANIONS(GameStateGameEvent)

class GameStateBooleanGameEvent : public GameEventOf<GameStateBooleanGameEvent, engine::Ref<GameState>, bool> {
 public:
  static constexpr std::array kLabels{"state", "boolean"};
};
NELVA_EVENT_COMPANIONS(GameStateBooleanGameEvent)

}  // namespace nelva
