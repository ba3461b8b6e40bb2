/*
 * Serves scene requests one by one through the states PRELOADING, WAITING_ACTIVATION, ACTIVATING
 * and back to IDLE. A request goes into pendingLoads, TakeNextQueued makes it _currentSceneLoad,
 * LoadingRoutine polls it until it is ready, and ActivationRoutine sees it through to the end. A
 * non-null async means busy, and it stays set while a load waits for permission, which is what
 * keeps the queue still. Both ways out, success and failure, clear the shared state before they
 * call back and then take the next request.
 */
#include "game/foundation/flow/game_manager.h"

#include <stdexcept>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/routine_helper.h"

namespace nelva {
namespace {

// Progress at which LoadingRoutine stops polling: at 0.85 it waits another frame, at 0.9 it moves
// on to WAITING_ACTIVATION. The rest of the load is awaited through isDone in ActivationRoutine.
constexpr float kReadyForActivation = 0.9f;

const char* ModeName(engine::LoadSceneMode mode) { return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single"; }

// Must not return: ActivatePreloadedScene dereferences _currentSceneLoad right after the check
// that calls this.
[[noreturn]] void ThrowNotWaiting() {
  throw std::logic_error("GameManager was asked to activate a scene and is not waiting a scene activation.");
}

}  // namespace

// PreloadScene and PreloadAndActivateScene are overloaded, so Overload picks the two-argument
// forms by their parameter types. The forms with callbacks are not described.
void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
  type.Base<ReloadedAsset>()
      .Field("_scenePreloadRequestedEvt", &GameManager::_scenePreloadRequestedEvt)
      .Field("_scenePreloadFinishedEvt", &GameManager::_scenePreloadFinishedEvt)
      .Field("_scenePreloadActivatedEvt", &GameManager::_scenePreloadActivatedEvt)
      .Field("_scenePreloadProgressEvt", &GameManager::_scenePreloadProgressEvt)
      .Field("_sceneLoadEvt", &GameManager::_sceneLoadEvt)
      .Method("PreloadScene", engine::Overload<std::string, engine::LoadSceneMode>(&GameManager::PreloadScene))
      .Method("PreloadAndActivateScene",
              engine::Overload<std::string, engine::LoadSceneMode>(&GameManager::PreloadAndActivateScene))
      .Method("ActivatePreloadedScene", &GameManager::ActivatePreloadedScene);
}

// Clears what a previous use of the asset may have left. A leftover async would make PreloadScene
// queue every request without starting one.
void GameManager::OnEnabled() {
  _state = GameManagerState::IDLE;
  pendingLoads.clear();
  async.reset();
  _currentSceneLoad.reset();
}

void GameManager::PreloadScene(std::string sceneName, engine::LoadSceneMode mode, bool activate,
                               engine::Callback<std::string> callback, engine::Callback<std::string> failed) {
  // Looks at the current request and the open scenes, not at pendingLoads, so a name that is still
  // waiting is queued a second time. On a hit the request ends here, and its mode and activate
  // flag are not applied to the load in progress.
  if (IsSceneLoaded(sceneName)) {
    if (callback) callback(sceneName);
    return;
  }
  pendingLoads.push_back({std::move(sceneName), mode, callback, activate, failed});
  // While a load runs the request just stays queued; ActivationRoutine or AbandonFailedLoad takes
  // it when that load ends.
  if (async) return;
  TakeNextQueued();
}

void GameManager::PreloadScene(std::string sceneName, engine::LoadSceneMode mode) {
  PreloadScene(std::move(sceneName), mode, false, {});
}

void GameManager::PreloadAndActivateScene(std::string sceneName, engine::LoadSceneMode mode) {
  PreloadScene(std::move(sceneName), mode, true, {});
}

void GameManager::PreloadAndActivateScene(std::string sceneName, engine::LoadSceneMode mode,
                                          engine::Callback<std::string> callback, engine::Callback<std::string> failed) {
  PreloadScene(std::move(sceneName), mode, true, callback, failed);
}

void GameManager::ActivatePreloadedScene() {
  if (!_currentSceneLoad) ThrowNotWaiting();
  // Marked before the state test, so a call during PRELOADING leaves the mark behind although it
  // throws, and the TestActivation at the end of LoadingRoutine picks it up.
  _currentSceneLoad->activate = true;
  if (_state != GameManagerState::WAITING_ACTIVATION) ThrowNotWaiting();
  TestActivation();
}

bool GameManager::IsSceneLoaded(const std::string& sceneName) const {
  return (_currentSceneLoad && _currentSceneLoad->sceneName == sceneName) || engine::Engine::Current().scenes.IsOpen(sceneName);
}

// Called from both sides: by LoadingRoutine when the load becomes ready and by
// ActivatePreloadedScene when permission arrives. Whichever comes second finds both conditions met
// and starts the activation.
void GameManager::TestActivation() {
  // A load that may not activate keeps its place: queued requests wait until it has been activated.
  if (async && _currentSceneLoad && _currentSceneLoad->activate && _state == GameManagerState::WAITING_ACTIVATION) {
    Extensions::StartRoutine(ActivationRoutine());
  }
}

void GameManager::TakeNextQueued() {
  // A request made from a completion callback may have started a load already.
  if (pendingLoads.empty() || async) return;
  // Has to be in place before the routine starts, because LoadingRoutine reads the scene name and
  // mode from it.
  _currentSceneLoad = pendingLoads.front();
  pendingLoads.pop_front();
  _state = GameManagerState::PRELOADING;
  Extensions::StartRoutine(LoadingRoutine());
}

void GameManager::AbandonFailedLoad() {
  // A copy, since the reset below destroys the request whose name and callback are still needed.
  const PendingLoadData dropped = *_currentSceneLoad;
  engine::Log::Error("GameManager could not load the scene {}; its request is dropped", dropped.sceneName);
  // Cleared before the failure callback, so that the callback can make a new request. With B
  // queued, a callback that asks for C puts C behind B and starts B.
  _state = GameManagerState::IDLE;
  async.reset();
  _currentSceneLoad.reset();
  if (dropped.failed) dropped.failed(dropped.sceneName);
  TakeNextQueued();
}

void GameManager::LogSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  engine::Log::Info("Loaded {}  {}", engine::Engine::Current().scenes.NameOf(scene), ModeName(mode));
}

engine::Routine GameManager::LoadingRoutine() {
  // Held in the coroutine's own frame, so the name stays valid across the suspensions.
  const std::string sceneName = _currentSceneLoad->sceneName;
  const engine::LoadSceneMode mode = _currentSceneLoad->loadMode;
  _scenePreloadRequestedEvt->Raise(sceneName);
  engine::Log::Info("starts preloading scene {}", sceneName);
  _sceneLoadEvt.AddEventListener({this, &GameManager::LogSceneLoaded});
  async = engine::Engine::Current().scenes.LoadAsync(sceneName, mode);
  // Set before the first suspension, so the load cannot activate before its request allows it.
  async->allowSceneActivation = false;
  _scenePreloadProgressEvt->Raise(sceneName, async->progress);
  co_await engine::NextFrame{};
  while (async->progress < kReadyForActivation) {
    // Tested before the progress event, so a load found to have failed raises no further progress.
    if (async->failed) {
      // Removed before the load is abandoned: AbandonFailedLoad may start the next load, which
      // adds the same listener, and a later removal could take that one out.
      _sceneLoadEvt.RemoveEventListener({this, &GameManager::LogSceneLoaded});
      AbandonFailedLoad();
      co_return;
    }
    _scenePreloadProgressEvt->Raise(sceneName, async->progress);
    co_await engine::NextFrame{};
  }
  engine::Log::Info("ready to load");
  // Set before the event, so a listener that answers it with ActivatePreloadedScene finds a
  // waiting load instead of an exception.
  _state = GameManagerState::WAITING_ACTIVATION;
  _scenePreloadFinishedEvt->Raise(sceneName);
  TestActivation();
}

engine::Routine GameManager::ActivationRoutine() {
  _currentSceneLoad->activate = false;
  engine::Log::Info("scene activation allowed");
  async->allowSceneActivation = true;
  _sceneLoadEvt.RemoveEventListener({this, &GameManager::LogSceneLoaded});
  _state = GameManagerState::ACTIVATING;
  // The routine's own reference keeps the operation alive across the waits, whatever happens to
  // async.
  const std::shared_ptr<engine::SceneLoadOperation> operation = async;
  while (!operation->isDone) co_await engine::NextFrame{};
  // A load can also fail after activation was allowed. The log listener is already gone by then,
  // so only the request is left to drop.
  if (operation->failed) {
    AbandonFailedLoad();
    co_return;
  }
  // Copied, then the manager goes idle, and only then is the requester told: a callback that asks
  // for another scene finds async null and can start a load at once. The activated event follows
  // the callback.
  const PendingLoadData served = *_currentSceneLoad;
  _state = GameManagerState::IDLE;
  async.reset();
  _currentSceneLoad.reset();
  if (served.callback) served.callback(served.sceneName);
  _scenePreloadActivatedEvt->Raise(served.sceneName);
  TakeNextQueued();
}

}  // namespace nelva
