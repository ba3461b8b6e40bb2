/*
 * Extends the window's load, show and unload steps with the popup's view component and captured
 * background, and decides over which windows the popup may open. CheckComponents must have found
 * or added the component before InitComponents can hand it the capture; TerminateComponents
 * destroys that capture, and UnLoad drops the component reference.
 */
#include "game/windows/popup_window.h"

#include <algorithm>

namespace nelva::trelvix::window_manager {

PopupWindow::PopupWindow(const WindowData& data)
    : Window(data),
      IsLoadingWindow(data.isLoadingWindow),
      CanBeDismissed(data.canBeDismissed),
      Priority(data.priority),
      AllowedWindows(data.allowedWindows),
      ForbiddenWindows(data.forbiddenWindows),
      NavigationQueueAction(data.NavigationQueueAction),
      EffectPath(data.effect) {}

void PopupWindow::UnLoad() {
  Window::UnLoad();
  PopupWindowView = nullptr;
}

std::vector<engine::Object*> PopupWindow::GetObjectsToDestroy() {
  std::vector<engine::Object*> objects = Window::GetObjectsToDestroy();
  // Puts the view component ahead of the objects listed by the base.
  objects.insert(objects.begin(), PopupWindowView.Get());
  return objects;
}

void PopupWindow::CheckComponents() {
  Window::CheckComponents();
  // The namespace qualifier is needed because the member of the same name hides the type inside
  // this class.
  PopupWindowView = ViewObject->GetComponent<window_manager::PopupWindowView>();
  if (!PopupWindowView) {
    Info<PopupWindow>(IdText() + " hasn't a PopupWindowView component attached to it. Adding one.");
    PopupWindowView = ViewObject->AddComponent<window_manager::PopupWindowView>();
  }
}

void PopupWindow::InitComponents() {
  Window::InitComponents();
  // Without a capture the view's Init is not called, so its image stays as it was.
  if (PopupWindowView && RenderedEffect) PopupWindowView->Init(RenderedEffect);
}

void PopupWindow::TerminateComponents() {
  if (PopupWindowView && RenderedEffect) {
    PopupWindowView->DestroyRenderedEffect(RenderedEffect);
    // Cleared so that a later InitComponents does not pass on a destroyed texture.
    RenderedEffect = nullptr;
  }
  Window::TerminateComponents();
}

bool PopupWindow::CanBeShownInWindow(const engine::Ref<WindowIDAsset>& windowId) const {
  if (!AllowedWindows.empty() && !ForbiddenWindows.empty()) {
    Debugger::LogWarning<PopupWindow>(IdText() + ". A popup can't have allowed windows and forbidden windows at the same time");
    return false;
  }
  auto contains = [&](const std::vector<engine::Ref<WindowIDAsset>>& list) {
    return std::find(list.begin(), list.end(), windowId) != list.end();
  };
  if (!AllowedWindows.empty()) return contains(AllowedWindows);
  // A forbidden list admits every window not on it; with both lists empty, any window is accepted.
  if (!ForbiddenWindows.empty()) return !contains(ForbiddenWindows);
  return true;
}

}  // namespace nelva::trelvix::window_manager
