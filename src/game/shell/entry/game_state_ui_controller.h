#pragma once
// Start-up screen requests by game state. `GameStateUIController` opens its window when its state starts;
// its five handlers are virtual, and the one registered for each handle is the subclass's override.
// `SplashUIController` also initialises the window manager with its window on every loaded event: only the
// first call does anything, later ones make the manager log that it is already initialised.

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class GameStateUIController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameStateUIController>& type);

  GameStateGameEventHandle onGameStateStarted, onGameStateLoaded, onGameStateInitialized, onGameStateFinished,
      onGameStateUnloaded;  ///< each may be left empty
  engine::Ref<trelvix::window_manager::WindowIDAsset> uiTarget;
  engine::Ref<GameState> m_State;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

  virtual void HandleOnGameStateStarted(engine::Ref<GameState> state);
  virtual void HandleOnGameStateLoaded(engine::Ref<GameState>) {}
  virtual void HandleOnGameStateInitialized(engine::Ref<GameState>) {}
  virtual void HandleOnGameStateFinished(engine::Ref<GameState>) {}
  virtual void HandleOnGameStateUnloaded(engine::Ref<GameState>) {}

 private:
  // Handles hold member callbacks; these forward to the virtual handlers so that overrides are the ones called.
  void Started(engine::Ref<GameState> state) { HandleOnGameStateStarted(state); }
  void Loaded(engine::Ref<GameState> state) { HandleOnGameStateLoaded(state); }
  void Initialized(engine::Ref<GameState> state) { HandleOnGameStateInitialized(state); }
  void Finished(engine::Ref<GameState> state) { HandleOnGameStateFinished(state); }
  void Unloaded(engine::Ref<GameState> state) { HandleOnGameStateUnloaded(state); }
  void Subscribe(bool subscribe);
};

class SplashUIController : public GameStateUIController {
 public:
  static void Describe(engine::TypeBuilder<SplashUIController>& type) { type.Base<GameStateUIController>(); }

 protected:
  void HandleOnGameStateLoaded(engine::Ref<GameState> state) override;
};

}  // namespace nelva
