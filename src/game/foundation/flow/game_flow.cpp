/*
 * Carries a state through three fields during changes, with `navigating` as the lock that admits
 * one change at a time. ChangeState puts the requested state in nextState, the start step moves it
 * to currentState, and the finish step of a later change moves it to previousState, where the
 * unload step looks for it. The status flags on the state itself decide whether a step has work to
 * do, so clearing a flag is what makes a later change repeat that step.
 */
#include "game/foundation/flow/game_flow.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

using engine::Ref;
using Status = GameState::Status;

void GameFlow::Describe(engine::TypeBuilder<GameFlow>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateLoaded", &GameFlow::OnGameStateLoaded)
      .Field("OnGameStateInitialized", &GameFlow::OnGameStateInitialized)
      .Field("OnGameStateStarted", &GameFlow::OnGameStateStarted)
      .Field("OnGameStateFinished", &GameFlow::OnGameStateFinished)
      .Field("OnGameStateUnloaded", &GameFlow::OnGameStateUnloaded)
      .Field("OnGameStateChangeRequest", &GameFlow::OnGameStateChangeRequest)
      .Field("OnEnqueuedGameStateChangeRequest", &GameFlow::OnEnqueuedGameStateChangeRequest)
      .Field("OnNextStepGameState", &GameFlow::OnNextStepGameState)
      .Field("_defaultInitial", &GameFlow::_defaultInitial)
      .Field("_autoInitialization", &GameFlow::_autoInitialization)
      .Field("changeStateSequence", &GameFlow::changeStateSequence)
      .Method("ChangeState", engine::Overload<Ref<GameState>>(&GameFlow::ChangeState))
      .Method("ChangeState", engine::Overload<Ref<GameState>, bool>(&GameFlow::ChangeState))
      .Method("InitGameFlow", engine::Overload<>(&GameFlow::InitGameFlow))
      .Method("InitGameFlow", engine::Overload<Ref<GameState>>(&GameFlow::InitGameFlow))
      .Method("RestartGame", &GameFlow::RestartGame)
      .Method("QuitGame", &GameFlow::QuitGame)
      .Method("TryToFinishState", &GameFlow::TryToFinishState)
      .Method("TryToUnloadState", &GameFlow::TryToUnloadState)
      .Method("TryToLoadState", &GameFlow::TryToLoadState)
      .Method("TryToInitializeState", &GameFlow::TryToInitializeState)
      .Method("TryToStartState", &GameFlow::TryToStartState)
      .Method("StopNavigating", &GameFlow::StopNavigating)
      .Method("CheckForEnqueuedStatesChanges", &GameFlow::CheckForEnqueuedStatesChanges)
      .Method("NextStep", &GameFlow::NextStep);
}

void GameFlow::OnWake() {
  OnGameStateChangeRequest.AddEventListener({this, &GameFlow::OnChangeRequest});
  OnEnqueuedGameStateChangeRequest.AddEventListener({this, &GameFlow::OnEnqueuedChangeRequest});
  OnNextStepGameState.AddEventListener({this, &GameFlow::NextStep});
}

// Each removal names the same object and method as its addition in OnWake: the handle finds a
// callback by equality and leaves its event when its count is back at zero.
void GameFlow::OnDestroyed() {
  OnGameStateChangeRequest.RemoveEventListener({this, &GameFlow::OnChangeRequest});
  OnEnqueuedGameStateChangeRequest.RemoveEventListener({this, &GameFlow::OnEnqueuedChangeRequest});
  OnNextStepGameState.RemoveEventListener({this, &GameFlow::NextStep});
}

void GameFlow::OnFirstFrame() {
  if (_autoInitialization) ChangeState(_defaultInitial);
}

void GameFlow::OnChangeRequest(Ref<GameState> state) { ChangeState(state); }

void GameFlow::OnEnqueuedChangeRequest(Ref<GameState> state, bool enqueue) { ChangeState(state, enqueue); }

void GameFlow::ChangeState(Ref<GameState> state) {
  // Tested before the quit request, so a request for no state is also dropped while a change runs.
  if (navigating) return;
  // Changing to no state quits, and still finishes and unloads the current one while the application shuts down.
  if (!state) engine::Engine::Current().RequestQuit();
  // The lock and the target are set before Run, because steps may execute inside it: they read
  // nextState, and a listener that asks for another change must find the lock taken.
  navigating = true;
  nextState = state;
  changeStateSequence->Run();
}

void GameFlow::ChangeState(Ref<GameState> state, bool enqueue) {
  if (!navigating) {
    ChangeState(state);
  } else if (enqueue) {
    // An empty state can be queued too; it quits when its turn comes.
    statesToChangeTo.push_back(state);
  }
}

void GameFlow::InitGameFlow() { ChangeState(_defaultInitial); }

void GameFlow::InitGameFlow(Ref<GameState> initialState) {
  // Stored before the change is attempted, so the new default remains even when a running change
  // causes the request to be dropped.
  _defaultInitial = initialState;
  ChangeState(initialState);
}

// Restarting while the default state is current still reloads it: the unload step clears its flags
// before the load step tests them.
void GameFlow::RestartGame() { ChangeState(_defaultInitial); }

void GameFlow::QuitGame() { ChangeState(nullptr); }

void GameFlow::NextStep() { changeStateSequence->ItemComplete(); }

void GameFlow::CompleteStep() { changeStateSequence->ItemComplete(); }

void GameFlow::TryToFinishState() {
  if (currentState && currentState->StateWasStarted()) {
    FinishState();
    return;
  }
  // A state that was not started still moves to previousState, so that the unload step can release
  // it if it was loaded. On the very first change both end up empty.
  previousState = currentState;
  currentState = nullptr;
  OnGameStateFinished->Raise(Ref<GameState>());
  CompleteStep();
}

void GameFlow::FinishState() {
  // A local copy, since currentState is cleared below and listeners may move the fields on during
  // the raise.
  const Ref<GameState> finishing = currentState;
  Finishing(finishing);
  finishing->RemoveFlagFromCurrentStatus(Status::Started);
  previousState = finishing;
  currentState = nullptr;
  OnGameStateFinished->Raise(finishing);
  if (finishing->PassThroughFinishing()) CompleteStep();
}

void GameFlow::TryToUnloadState() {
  if (previousState && previousState->StateWasLoaded()) {
    UnloadState();
    return;
  }
  // Without the Loaded flag there is nothing to unload, but leftover flags are cleared so that a
  // later change initialises and starts the state again.
  if (previousState) previousState->RemoveFlagFromCurrentStatus(Status::Started | Status::Initialized);
  OnGameStateUnloaded->Raise(Ref<GameState>());
  CompleteStep();
}

void GameFlow::UnloadState() {
  const Ref<GameState> unloading = previousState;
  Unloading(unloading);
  unloading->RemoveFlagFromCurrentStatus(Status::Started | Status::Initialized | Status::Loaded);
  OnGameStateUnloaded->Raise(unloading);
  if (unloading->PassThroughUnloading()) CompleteStep();
}

// When quitting, nextState is empty, so this step and the two after it raise their events with
// none and complete at once.
void GameFlow::TryToLoadState() {
  if (nextState && !nextState->StateWasLoaded()) {
    LoadState();
    return;
  }
  OnGameStateLoaded->Raise(Ref<GameState>());
  CompleteStep();
}

void GameFlow::LoadState() {
  const Ref<GameState> loading = nextState;
  Loading(loading);
  loading->AddFlagToCurrentStatus(Status::Loaded);
  OnGameStateLoaded->Raise(loading);
  if (loading->PassThroughLoading()) CompleteStep();
}

void GameFlow::TryToInitializeState() {
  if (nextState && !nextState->StateWasInitialized()) {
    InitializeState();
    return;
  }
  OnGameStateInitialized->Raise(Ref<GameState>());
  CompleteStep();
}

void GameFlow::InitializeState() {
  const Ref<GameState> initializing = nextState;
  Initializing(initializing);
  initializing->AddFlagToCurrentStatus(Status::Initialized);
  OnGameStateInitialized->Raise(initializing);
  if (initializing->PassThroughInitialization()) CompleteStep();
}

void GameFlow::TryToStartState() {
  if (nextState && !nextState->StateWasStarted()) {
    StartState();
    return;
  }
  // Also reached with no next state, which leaves currentState empty, and with a state already
  // started, which becomes current without the Starting hook.
  currentState = nextState;
  nextState = nullptr;
  OnGameStateStarted->Raise(Ref<GameState>());
  CompleteStep();
}

void GameFlow::StartState() {
  const Ref<GameState> starting = nextState;
  // During this hook the state is still in nextState; it becomes current only afterwards.
  Starting(starting);
  currentState = starting;
  nextState = nullptr;
  starting->AddFlagToCurrentStatus(Status::Started);
  OnGameStateStarted->Raise(starting);
  if (starting->PassThroughStarting()) CompleteStep();
}

// Has to come before CheckForEnqueuedStatesChanges: with the lock still set, ChangeState would
// drop the request just taken from the queue.
void GameFlow::StopNavigating() { navigating = false; }

void GameFlow::CheckForEnqueuedStatesChanges() {
  if (statesToChangeTo.empty()) return;
  const Ref<GameState> queued = statesToChangeTo.front();
  // Removed before the change starts, because the new run can reach this method again. With A and
  // B queued, this call starts A and leaves B for the last step of A's run.
  statesToChangeTo.pop_front();
  // Starts a new run of the change sequence from inside its own last step.
  ChangeState(queued);
}

void GameFlow::Loading(Ref<GameState>) {}
void GameFlow::Initializing(Ref<GameState>) {}
void GameFlow::Finishing(Ref<GameState>) {}
void GameFlow::Starting(Ref<GameState>) {}
void GameFlow::Unloading(Ref<GameState>) {}

}  // namespace nelva
