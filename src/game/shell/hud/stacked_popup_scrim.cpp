/*
 * Shades the background of a popup that lies on top of another and shows the lower popup's
 * rendered picture there. The window manager's pre-show and hidden notices, as well as enabling,
 * lead to the same Update, which works everything out afresh from the popup stack and keeps no
 * state between calls.
 */
#include "game/shell/hud/stacked_popup_scrim.h"

#include <algorithm>
#include <vector>

#include "engine/ui/raw_image.h"
#include "game/windows/popup_window.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::PopupWindow;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void StackedPopupScrim::Describe(engine::TypeBuilder<StackedPopupScrim>& type) {
  type.Base<engine::Component>().Field("scrim", &StackedPopupScrim::scrim).Field("scene", &StackedPopupScrim::scene);
}

void StackedPopupScrim::OnEnabled() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowPreShow.Add({this, &StackedPopupScrim::PreShown});
    manager->OnWindowHidden.Add({this, &StackedPopupScrim::Hidden});
  }
  // The stack may already hold popups when this is enabled, and no further notice need come for
  // them.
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
  // This component's own popup is found by its view object, which must be the very object the
  // component sits on.
  const auto own =
      std::find_if(stack.begin(), stack.end(), [this](PopupWindow* popup) { return popup->ViewObject.Get() == &Owner(); });
  // With a stack of P3, P2, P1, the shade shows for P3 and P2 but not for P1, which has nothing
  // beneath. The first test also guards the step past the end when the popup is not in the stack.
  const bool stacked = own != stack.end() && own + 1 != stack.end();
  shade->SetActive(stacked);
  engine::SceneObject* picture = scene.Get();
  engine::ui::RawImage* image = picture ? picture->GetComponent<engine::ui::RawImage>() : nullptr;
  if (!image) return;
  // Takes the picture of the popup directly beneath, and lets go of the texture when there is
  // none.
  image->texture = stacked ? (*(own + 1))->RenderedEffect : nullptr;
  // Hidden without a texture, since a raw image would otherwise draw as a plain rectangle.
  picture->SetActive(image->texture.Get() != nullptr);
}

}  // namespace nelva
