#pragma once
// The timeline controller of the game states: on a state's initialised event it takes the state's entry timeline
// without playing it, on the started event it plays the timeline it holds, and on the finished event it takes
// and plays the state's exit timeline. States that are not TimelineGameStates are passed over (a started
// event still plays what is held). Subscribed from its wake to its destruction.

#include "game/flow/timeline/timeline_controller.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

class GameFlowStatesTimelineController : public TimelineController {
 public:
  static void Describe(engine::TypeBuilder<GameFlowStatesTimelineController>& type);

  GameStateGameEventHandle OnGameStateInitialized;
  GameStateGameEventHandle OnGameStateStarted;
  GameStateGameEventHandle OnGameStateFinished;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void SetInTimeline(engine::Ref<GameState> state);
  void PlayCurrentTimeline(engine::Ref<GameState> state);
  void SetOutTimeline(engine::Ref<GameState> state);
};

}  // namespace nelva
