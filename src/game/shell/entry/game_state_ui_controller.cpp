/*
 * Turns game state events into window manager requests. Subscribe connects the handles to private
 * forwarders on wake and disconnects them on destruction, and the forwarders call the virtual
 * handlers. The base class acts on the start of its own state, while the splash subclass adds a
 * reaction to loaded events.
 */
#include "game/shell/entry/game_state_ui_controller.h"

#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void GameStateUIController::Describe(engine::TypeBuilder<GameStateUIController>& type) {
  type.Base<engine::Component>()
      .Field("onGameStateStarted", &GameStateUIController::onGameStateStarted)
      .Field("onGameStateLoaded", &GameStateUIController::onGameStateLoaded)
      .Field("onGameStateInitialized", &GameStateUIController::onGameStateInitialized)
      .Field("onGameStateFinished", &GameStateUIController::onGameStateFinished)
      .Field("onGameStateUnloaded", &GameStateUIController::onGameStateUnloaded)
      .Field("uiTarget", &GameStateUIController::uiTarget)
      .Field("m_State", &GameStateUIController::m_State);
}

// One table serves both directions, so what is added on wake is exactly what is removed on
// destruction; a new handle needs only a new row.
void GameStateUIController::Subscribe(bool subscribe) {
  using Handler = void (GameStateUIController::*)(engine::Ref<GameState>);
  const std::pair<GameStateGameEventHandle*, Handler> pairs[] = {{&onGameStateStarted, &GameStateUIController::Started},
                                                                 {&onGameStateLoaded, &GameStateUIController::Loaded},
                                                                 {&onGameStateInitialized, &GameStateUIController::Initialized},
                                                                 {&onGameStateFinished, &GameStateUIController::Finished},
                                                                 {&onGameStateUnloaded, &GameStateUIController::Unloaded}};
  for (const auto& [handle, handler] : pairs) {
    // An empty handle is skipped both ways, so a handle's event should stay the same between wake
    // and destruction for its listener to be removed.
    if (!handle->_Event) continue;
    if (subscribe) {
      handle->AddEventListener({this, handler});
    } else {
      handle->RemoveEventListener({this, handler});
    }
  }
}

void GameStateUIController::OnWake() { Subscribe(true); }
void GameStateUIController::OnDestroyed() { Subscribe(false); }

void GameStateUIController::HandleOnGameStateStarted(engine::Ref<GameState> state) {
  // The event carries the state that started, which may belong to another controller.
  if (state != m_State) return;
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->NavigateTo(uiTarget, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

void SplashUIController::HandleOnGameStateLoaded(engine::Ref<GameState>) {
  // No comparison with `m_State` here, so a load of whichever state counts. The inherited start
  // handler still applies and navigates to the same window.
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) manager->Init(uiTarget);
}

}  // namespace nelva
