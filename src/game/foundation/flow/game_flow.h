#pragma once
// Moves the game from one game state to the next. A change runs the authored change sequence, whose steps call
// TryToFinishState, TryToUnloadState, TryToLoadState, TryToInitializeState, TryToStartState (each waits for its
// completion), then StopNavigating and CheckForEnqueuedStatesChanges. Each of the first five raises its step
// event with the state concerned (none when it had nothing to do) and completes at once when that state passes
// through the step; otherwise the step waits until the next-step event arrives or a derived flow calls NextStep.
// In every step the hook runs first, then the flags change, then the event is raised: listeners see the new flags
// and the new previous and current states.
//
// The states and the change sequence are authored and required; the five step events are required; the three
// request handles may name no event.

#include <deque>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/flow/sequence.h"

namespace nelva {

class GameFlow : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameFlow>& type);

  /// Changes unless a change is running; a request during a change is dropped silently. None quits.
  void ChangeState(engine::Ref<GameState> nextState);
  /// Changes when idle; during a change, queues the request when `enqueue` is set and drops it otherwise.
  void ChangeState(engine::Ref<GameState> nextState, bool enqueue);
  void InitGameFlow();
  /// Makes `initialState` the default initial state, then changes to it.
  void InitGameFlow(engine::Ref<GameState> initialState);
  void RestartGame();
  void QuitGame();

  // The change sequence's steps.
  void TryToFinishState();
  void TryToUnloadState();
  void TryToLoadState();
  void TryToInitializeState();
  void TryToStartState();
  void StopNavigating();
  void CheckForEnqueuedStatesChanges();

  /// Completes the waiting step.
  void NextStep();

  engine::Ref<GameState> PreviousState() const { return previousState; }
  engine::Ref<GameState> CurrentState() const { return currentState; }
  engine::Ref<GameState> NextState() const { return nextState; }

  engine::Ref<GameStateGameEvent> OnGameStateLoaded;
  engine::Ref<GameStateGameEvent> OnGameStateInitialized;
  engine::Ref<GameStateGameEvent> OnGameStateStarted;
  engine::Ref<GameStateGameEvent> OnGameStateFinished;
  engine::Ref<GameStateGameEvent> OnGameStateUnloaded;
  GameStateGameEventHandle OnGameStateChangeRequest;
  GameStateBooleanGameEventHandle OnEnqueuedGameStateChangeRequest;
  GameEventHandle OnNextStepGameState;
  engine::Ref<GameState> _defaultInitial;
  bool _autoInitialization = false;  ///< change to _defaultInitial on the first frame
  engine::Ref<GameState> previousState;
  engine::Ref<GameState> currentState;
  engine::Ref<GameState> nextState;
  bool navigating = false;  ///< a change is running
  engine::Ref<Sequence> changeStateSequence;
  std::deque<engine::Ref<GameState>> statesToChangeTo;  ///< queued requests, oldest first

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  void OnFirstFrame() override;

  // The step operations and their hooks; the hooks do nothing here and are what derived flows fill.
  virtual void Loading(engine::Ref<GameState> loadingState);
  virtual void InitializeState();
  virtual void Initializing(engine::Ref<GameState> initializingState);
  virtual void FinishState();
  virtual void Finishing(engine::Ref<GameState> finishingState);
  virtual void StartState();
  virtual void Starting(engine::Ref<GameState> startingState);
  virtual void UnloadState();
  virtual void Unloading(engine::Ref<GameState> unloadingState);
  void LoadState();

 private:
  void OnChangeRequest(engine::Ref<GameState> state);
  void OnEnqueuedChangeRequest(engine::Ref<GameState> state, bool enqueue);
  void CompleteStep();
};

}  // namespace nelva
