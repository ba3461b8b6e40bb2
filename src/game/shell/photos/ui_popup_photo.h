#pragma once
// The photo popup: the photo chosen in the album, full size, with buttons to save it to the gallery, to delete it
// (after the delete popup asks) and to close. A button pressed again within `waitItem` seconds of any press is
// ignored; the buttons act only while `pushButton` is set, which authored data starts set.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "game/foundation/events/game_event.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_object.h"

namespace nelva {

class PhotoUtilities;

class UI_Popup_Photo : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Photo>& type);

  void DownLoadPhoto();
  void DeletePhoto();
  void ClosePopupPhoto();

  engine::Ref<GameEvent> downloadPhoto;
  engine::Ref<PhotoUtilities> utilities;
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::ui::AspectRatioFitter> fitter;
  engine::Ref<trelvix::window_manager::WindowIDAsset> deletphoto;
  float waitItem = 0.5f;  ///< seconds
  bool pushButton = true;
  engine::Ref<trelvix::window_manager::WindowObject> windowObject;
  std::string m_Id;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  engine::Routine WaitItem();

  engine::Ref<engine::ui::Sprite> made_;
};

}  // namespace nelva
