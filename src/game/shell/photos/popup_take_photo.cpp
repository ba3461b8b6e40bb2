#include "game/shell/photos/popup_take_photo.h"

#include "engine/content/describe.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void PopupTakePhoto::Describe(engine::TypeBuilder<PopupTakePhoto>& type) {
  type.Base<engine::Component>()
      .Field("popupImage", &PopupTakePhoto::popupImage)
      .Field("popup", &PopupTakePhoto::popup)
      .Field("_utilities", &PopupTakePhoto::_utilities)
      .Method("AutoClosePopUp", &PopupTakePhoto::AutoClosePopUp)
      .Method("ClosePopUp", &PopupTakePhoto::ClosePopUp);
}

// A shot taken while the popup shows replaces the shared picture and finds the popup open: it shows that one.
void PopupTakePhoto::OnFrame() {
  PhotoUtilities* shared = _utilities.Get();
  engine::ui::RawImage* image = popupImage.Get();
  if (image && shared && image->texture != shared->TakePhotoTemp) image->texture = shared->TakePhotoTemp;
}

// A photo taken since this one showed has replaced the shared picture already: only the one shown goes.
void PopupTakePhoto::OnDestroyed() {
  PhotoUtilities* shared = _utilities.Get();
  engine::ui::RawImage* image = popupImage.Get();
  if (shared && image && image->texture && image->texture == shared->TakePhotoTemp) {
    PhotoUtilities::DestroyTexture(shared->TakePhotoTemp);
  }
}

void PopupTakePhoto::AutoClosePopUp() { StartRoutine(AutoClose()); }

engine::Routine PopupTakePhoto::AutoClose() {
  engine::Seconds shown{2};
  co_await shown;
  ClosePopUp();
}

void PopupTakePhoto::ClosePopUp() {
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && popup) {
    windows->ClosePopup(popup, NavigationActionPriority::ExecuteWhenReady);
  }
}

}  // namespace nelva
