/*
 * Shows the picture and id that the album left in the shared PhotoUtilities, and turns button
 * presses into an event, a navigation or a close. The shared state is read once, on waking, so it
 * has to be filled before the popup opens. Each press clears `pushButton` and starts a timed
 * routine that sets it again.
 */
#include "game/shell/photos/ui_popup_photo.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/shell/photos/photo.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void UI_Popup_Photo::Describe(engine::TypeBuilder<UI_Popup_Photo>& type) {
  type.Base<engine::Component>()
      .Field("downloadPhoto", &UI_Popup_Photo::downloadPhoto)
      .Field("utilities", &UI_Popup_Photo::utilities)
      .Field("m_Image", &UI_Popup_Photo::m_Image)
      .Field("fitter", &UI_Popup_Photo::fitter)
      .Field("deletphoto", &UI_Popup_Photo::deletphoto)
      .Field("waitItem", &UI_Popup_Photo::waitItem)
      .Field("pushButton", &UI_Popup_Photo::pushButton)
      .Field("windowObject", &UI_Popup_Photo::windowObject)
      .Method("DownLoadPhoto", &UI_Popup_Photo::DownLoadPhoto)
      .Method("DeletePhoto", &UI_Popup_Photo::DeletePhoto)
      .Method("ClosePopupPhoto", &UI_Popup_Photo::ClosePopupPhoto);
}

// The id is taken before the picture is checked, so `m_Id` is set even when there is no picture to
// show.
void UI_Popup_Photo::OnWake() {
  PhotoUtilities* shared = utilities.Get();
  if (!shared) return;
  m_Id = shared->currentPopUpId;
  engine::Texture* picture = shared->currentPopUpTexture.Get();
  if (!picture) return;
  // The album owns the picture until its next request; only the sprite is this popup's.
  made_ = WholeSprite(picture);
  if (engine::ui::Image* image = m_Image.Get()) image->sprite = made_;
  // A 1920 x 1080 picture gives 1.78. The casts come before the division because integers would
  // give 1, and a height of zero leaves the fitter's ratio as it was.
  if (engine::ui::AspectRatioFitter* fit = fitter.Get(); fit && picture->Height() > 0) {
    fit->aspectRatio = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
  }
}

// `made_` is still empty if waking ended early, and then there is nothing to remove.
void UI_Popup_Photo::OnDestroyed() {
  if (engine::ui::Sprite* sprite = made_.Get()) engine::Engine::Current().objects.Remove(sprite->Id());
}

void UI_Popup_Photo::DownLoadPhoto() {
  if (!pushButton) return;
  pushButton = false;
  if (GameEvent* requested = downloadPhoto.Get()) requested->Raise();
  StartRoutine(WaitItem());
}

// Deletes nothing itself: it opens the window in `deletphoto`, and the flag is cleared first so
// that a quick second press cannot open it twice.
void UI_Popup_Photo::DeletePhoto() {
  if (!pushButton) return;
  pushButton = false;
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && deletphoto) {
    windows->NavigateTo(deletphoto, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
  StartRoutine(WaitItem());
}

// Does not test `pushButton`, so closing also works while the other two buttons are waiting.
void UI_Popup_Photo::ClosePopupPhoto() {
  pushButton = false;
  WindowManager* windows = WindowManager::Instance().Get();
  if (windows && windowObject) windows->ClosePopup(windowObject->WindowId(), NavigationActionPriority::ExecuteWhenReady);
  StartRoutine(WaitItem());
}

engine::Routine UI_Popup_Photo::WaitItem() {
  engine::Seconds wait{waitItem};
  co_await wait;
  pushButton = true;
}

}  // namespace nelva
