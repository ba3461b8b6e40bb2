#pragma once
// The scene preloader: a data asset, one per run, that loads scenes asynchronously one at a time, in request
// order. Each load is held just before activation until it may activate; then it is activated and reported
// through the request's callback and the activated event. Requests that arrive while a load runs wait in a queue.
//
// A request for a scene that is open, or that is being loaded right now, gets its callback at once, before that
// scene is active: the flow's scene loaders rely on it when a state's scene is open already.
// A scene that cannot be loaded is logged as an error; its request gets no callback and no activated event, only
// its failure callback when it has one, and the queue goes on. While a load without activation waits, queued
// requests wait behind it.
//
// The four events are required (a missing one stops the load where it is); the routines run on the hidden
// routine host, since an asset cannot run them.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/flow/scene_preload_events.h"
#include "game/foundation/flow/system_events.h"

namespace nelva {

class GameManager : public ReloadedAsset {
 public:
  enum class GameManagerState { IDLE = 0, PRELOADING = 1, WAITING_ACTIVATION = 2, ACTIVATING = 3 };

  struct PendingLoadData {
    std::string sceneName;
    engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single;
    engine::Callback<std::string> callback;  ///< may be empty; called with the scene name once it is active
    bool activate = false;                   ///< the scene may activate as soon as its load is ready
    engine::Callback<std::string> failed;    ///< may be empty; called with the scene name when it cannot be loaded
  };

  static void Describe(engine::TypeBuilder<GameManager>& type);
  void OnEnabled() override;

  void PreloadScene(std::string sceneName, engine::LoadSceneMode mode, bool activate, engine::Callback<std::string> callback,
                    engine::Callback<std::string> failed = {});
  void PreloadScene(std::string sceneName, engine::LoadSceneMode mode);
  void PreloadAndActivateScene(std::string sceneName, engine::LoadSceneMode mode);
  void PreloadAndActivateScene(std::string sceneName, engine::LoadSceneMode mode, engine::Callback<std::string> callback,
                               engine::Callback<std::string> failed = {});
  /// Lets the current load activate. Throws std::logic_error unless a load waits for activation; the mark stays
  /// on a load that is still loading, which then activates when it is ready.
  void ActivatePreloadedScene();
  /// The current request is for this scene, or a scene of this name is open.
  bool IsSceneLoaded(const std::string& sceneName) const;

  GameManagerState state() const { return _state; }
  bool isLoadingScene() const { return async != nullptr; }

  std::deque<PendingLoadData> pendingLoads;  ///< queued requests, oldest first
  GameManagerState _state = GameManagerState::IDLE;
  std::shared_ptr<engine::SceneLoadOperation> async;  ///< the load that runs; null when none
  engine::Ref<ScenePreloadStringGameEvent> _scenePreloadRequestedEvt;
  engine::Ref<ScenePreloadStringGameEvent> _scenePreloadFinishedEvt;
  engine::Ref<ScenePreloadStringGameEvent> _scenePreloadActivatedEvt;
  engine::Ref<ScenePreloadProgressGameEvent> _scenePreloadProgressEvt;
  SceneLoadGameEventHandle _sceneLoadEvt;            ///< heard only to log the loads while one runs
  std::optional<PendingLoadData> _currentSceneLoad;  ///< the request being served; none when idle

 private:
  void TestActivation();
  void TakeNextQueued();
  /// Ends the current load, with only its failure callback and no event, when the engine could not load its scene.
  void AbandonFailedLoad();
  void LogSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

  engine::Routine LoadingRoutine();
  engine::Routine ActivationRoutine();
};

constexpr std::array<engine::EnumName, 4> EnumNames(GameManager::GameManagerState) {
  return {{{"IDLE", 0}, {"PRELOADING", 1}, {"WAITING_ACTIVATION", 2}, {"ACTIVATING", 3}}};
}

}  // namespace nelva
