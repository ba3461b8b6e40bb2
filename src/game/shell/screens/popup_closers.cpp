/*
 * Does the closing and ties the closers to the events that set it off. Window and day/night
 * triggers both end in the virtual `Close`, which by default goes to `CloseWith`; the game-state
 * closer calls `CloseWith` directly. The event subscriptions made here last from enabling to
 * disabling, so a disabled closer does not react to them.
 */
#include "game/shell/screens/popup_closers.h"

#include <algorithm>

#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void CloseWith(const engine::Ref<engine::ui::Button>& closeButton,
               const engine::Ref<trelvix::window_manager::ClosePopupComponent>& closeComponent) {
  if (engine::ui::Button* button = closeButton.Get()) {
    button->onClick.Invoke();
    // `GUIInput` listens to `clicked`, not to `onClick`, so both have to be raised for a window
    // button to act. Its action still passes the input lock and is dropped while that is locked.
    button->clicked();
  } else if (closeComponent) {
    closeComponent->ClosePopup();
  }
}

void GameStatePopUpCloser::Describe(engine::TypeBuilder<GameStatePopUpCloser>& type) {
  type.Base<ReactToGameStateEvent>()
      .Field("closeComponent", &GameStatePopUpCloser::closeComponent)
      .Field("closeButton", &GameStatePopUpCloser::closeButton);
}

void OpenPopUpCloser::Describe(engine::TypeBuilder<OpenPopUpCloser>& type) {
  type.Base<engine::Component>()
      .Field("closeComponent", &OpenPopUpCloser::closeComponent)
      .Field("closeButton", &OpenPopUpCloser::closeButton)
      .Field("byPassedPopups", &OpenPopUpCloser::byPassedPopups)
      .Method("Close", &OpenPopUpCloser::Close);
}

void OpenPopUpCloser::OnEnabled() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowPreShow.Add({this, &OpenPopUpCloser::CloseThisPopUpOnPopUpShown});
  }
}

void OpenPopUpCloser::OnDisabled() {
  if (WindowManager* manager = WindowManager::Instance().Get()) {
    manager->OnWindowPreShow.Remove({this, &OpenPopUpCloser::CloseThisPopUpOnPopUpShown});
  }
}

void OpenPopUpCloser::CloseThisPopUpOnPopUpShown(Window* window, bool) {
  // The closer learns its own identifier through `closeComponent`, even when `closeButton` does
  // the closing.
  const engine::Ref<trelvix::window_manager::WindowIDAsset> own =
      closeComponent && closeComponent->windowObject ? closeComponent->windowObject->WindowId() : nullptr;
  // The popup's own showing can be announced here too; without this comparison it would close
  // itself while opening.
  if (!window || window->WindowId == own) return;
  if (std::find(byPassedPopups.begin(), byPassedPopups.end(), window->WindowId) != byPassedPopups.end()) return;
  Close();
}

void OpenedPopupCloserPlusDayNight::Describe(engine::TypeBuilder<OpenedPopupCloserPlusDayNight>& type) {
  type.Base<OpenPopUpCloser>().Field("OnDayNightChanged", &OpenedPopupCloserPlusDayNight::OnDayNightChanged);
}

void OpenedPopupCloserPlusDayNight::OnEnabled() {
  // The base call keeps the window trigger; without it only a day/night change would close the
  // popup.
  OpenPopUpCloser::OnEnabled();
  OnDayNightChanged.AddEventListener({this, &OpenedPopupCloserPlusDayNight::OnDayNightChangedReaction});
}

void OpenedPopupCloserPlusDayNight::OnDisabled() {
  OpenPopUpCloser::OnDisabled();
  OnDayNightChanged.RemoveEventListener({this, &OpenedPopupCloserPlusDayNight::OnDayNightChangedReaction});
}

}  // namespace nelva
