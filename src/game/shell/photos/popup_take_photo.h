#pragma once
// The small popup that shows the photo just taken. It shows the shared picture from its first frame on, the newer
// one when a second shot is taken while it shows, and destroys it when it goes; authored data starts
// AutoClosePopUp, and a button may close it at once.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class PhotoUtilities;

class PopupTakePhoto : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PopupTakePhoto>& type);

  /// Waits 2 seconds, then closes the popup.
  void AutoClosePopUp();
  void ClosePopUp();

  engine::Ref<engine::ui::RawImage> popupImage;
  engine::Ref<trelvix::window_manager::WindowIDAsset> popup;
  engine::Ref<PhotoUtilities> _utilities;

 protected:
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  engine::Routine AutoClose();
};

}  // namespace nelva
