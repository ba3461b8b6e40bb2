#include "game/shell/hud/stacked_popup_scrim.h"

#include <algorithm>
#include <vector>

#include "game/windows/popup_window.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::PopupWindow;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void StackedPopupScrim::Describe(engine::TypeBuilder<StackedPopupScrim>& type) {
  type.Base<engine::Component>().Field("scrim", &StackedPopupScrim::scrim);
}

void StackedPopupScrim::OnEnabled() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowPreShow.Add({this, &StackedPopupScrim::PreShown});
    manager->OnWindowHidden.Add({this, &StackedPopupScrim::Hidden});
  }
  Update();
}

void StackedPopupScrim::OnDisabled() {
  if (WindowManager* manager = WindowManager::Instance().Get()) {
    manager->OnWindowPreShow.Remove({this, &StackedPopupScrim::PreShown});
    manager->OnWindowHidden.Remove({this, &StackedPopupScrim::Hidden});
  }
}

void StackedPopupScrim::PreShown(Window* window, bool forward) {
  (void)window, (void)forward;
  Update();
}

void StackedPopupScrim::Hidden(Window* window) {
  (void)window;
  Update();
}

void StackedPopupScrim::Update() {
  engine::SceneObject* shade = scrim.Get();
  WindowManager* manager = WindowManager::Instance().Get();
  if (!shade || !manager) return;
  // The stack holds the top popup first: those after this one's lie beneath it.
  const std::vector<PopupWindow*>& stack = manager->PopupStack;
  const auto own =
      std::find_if(stack.begin(), stack.end(), [this](PopupWindow* popup) { return popup->ViewObject.Get() == &Owner(); });
  shade->SetActive(own != stack.end() && own + 1 != stack.end());
}

}  // namespace nelva
