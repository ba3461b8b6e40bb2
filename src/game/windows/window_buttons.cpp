/*
 * Turns a button press into a window manager request. Each component registers its press method
 * and its authored field by name, so content can bind to them. A press looks the manager up afresh
 * and does nothing when there is none.
 */
#include "game/windows/window_buttons.h"

#include "engine/core/log.h"
#include "game/windows/window_manager.h"

namespace nelva::trelvix::window_manager {

void BackComponent::Describe(engine::TypeBuilder<BackComponent>& type) {
  type.Base<engine::Component>().Field("forceBack", &BackComponent::forceBack).Method("Back", &BackComponent::Back);
}

void BackComponent::Back() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->Back(forceBack, NavigationActionPriority::ExecuteWhenReady);
  }
}

void ClosePopupComponent::Describe(engine::TypeBuilder<ClosePopupComponent>& type) {
  type.Base<engine::Component>()
      .Field("windowObject", &ClosePopupComponent::windowObject)
      .Method("ClosePopup", &ClosePopupComponent::ClosePopup);
}

void ClosePopupComponent::ClosePopup() {
  // Checked ahead of the manager because the popup's identifier is read from this object.
  if (!windowObject) {
    engine::Log::Error("{}: no window object to close a popup of", DebugName());
    return;
  }
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->ClosePopup(windowObject->WindowId(), NavigationActionPriority::ExecuteWhenReady);
  }
}

void NavigateToComponent::Describe(engine::TypeBuilder<NavigateToComponent>& type) {
  type.Base<engine::Component>()
      .Field("windowToNavigate", &NavigateToComponent::windowToNavigate)
      .Method("NavigateTo", &NavigateToComponent::NavigateTo);
}

void NavigateToComponent::NavigateTo() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    // No configuration is passed, hence `nullopt`. `windowToNavigate` is not checked here: a null
    // identifier reaches the manager as it is.
    manager->NavigateTo(windowToNavigate, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

}  // namespace nelva::trelvix::window_manager
