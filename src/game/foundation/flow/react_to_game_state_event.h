#pragma once
// The base of components that act when a game-state event arrives with one of their listed states. It
// subscribes when it wakes and unsubscribes when destroyed; a subclass overrides `React`, and the base's
// `React` throws NotImplementedError.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

class ReactToGameStateEvent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ReactToGameStateEvent>& type);

  virtual void React();

  GameStateGameEventHandle OnGameStateEvent;
  std::vector<engine::Ref<GameState>> stateToReactTo;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Check(engine::Ref<GameState> state);
};

}  // namespace nelva
