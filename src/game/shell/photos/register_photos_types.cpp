/*
 * Registers the photo components and popups with the engine under fixed string names, which is how
 * content finds them.
 */
#include "engine/content/describe.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"
#include "game/shell/photos/photo.h"
#include "game/shell/photos/photo_camera_controller.h"
#include "game/shell/photos/photo_manager.h"
#include "game/shell/photos/photo_manager_wrapper.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/shell/photos/popup_take_photo.h"
#include "game/shell/photos/ui_popup_photo.h"
#include "game/shell/photos/ui_popup_saved_photo.h"
#include "game/shell/photos/ui_popup_travel_guide_album_controller.h"

namespace nelva {

// The strings are independent of the C++ names: the class nelva::Photo is known as
// "NelvaTravel.Photo.Photo". Renaming a class must leave its string alone, or content that uses
// the old name no longer matches.
void RegisterPhotosTypes() {
  engine::Register<PhotoUtilities>("NelvaTravel.Photo.PhotoUtilities");
  engine::Register<PhotoCameraController>("NelvaTravel.Photo.PhotoCameraController");
  engine::Register<PhotoManager>("NelvaTravel.Photo.PhotoManager");
  engine::Register<PhotoManagerWrapper>("NelvaTravel.Photo.PhotoManagerWrapper");
  engine::Register<PopupTakePhoto>("NelvaTravel.Photo.PopupTakePhoto");
  engine::Register<Photo>("NelvaTravel.Photo.Photo");
  engine::Register<UI_Popup_Photo>("NelvaTravel.UI.UI_Popup_Photo");
  engine::Register<UI_Popup_Saved_Photo>("NelvaTravel.UI.UI_Popup_Saved_Photo");
  // The base of this type is the tab controller, which RegisterShellTypes registers before it
  // calls this function.
  engine::Register<UI_Popup_TravelGuide_AlbumController>("NelvaTravel.UI.UI_Popup_TravelGuide_AlbumController");
}

}  // namespace nelva
