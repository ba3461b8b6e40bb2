#pragma once
// The album tab of the travel guide: a grid of the saved photos, oldest first, padded with empty cells, and the
// road from a photo to the gallery. The cells are built once per guide view, one photo file a frame after a short
// pause with the loading indicator shown, and only re-activated on later visits; a file that cannot be read is
// skipped with a warning. A cell asks for its photo full size; the photo popup asks to save it to the gallery
// (after the storage permission, explained by a popup of its own, then asked of the player) or to delete it.
//
// The gallery is the device's (device::Gallery); without one nothing is saved. Without a permission service the
// storage permission counts as held. A save that waits for the permission, or that failed (logged as a warning
// with the gallery's reason), is tried again at every resume until it succeeds or the album goes.

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/system_events.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"
#include "game/windows/window_id_asset.h"

namespace device {
enum class PermissionAnswer;
}

namespace nelva {

class Photo;
class PhotoUtilities;

class UI_Popup_TravelGuide_AlbumController : public UI_Popup_TravelGuide_TabController {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_AlbumController>& type);

  static constexpr std::string_view popUpAlbumPermissionPrefKey = "showAlbumPopUp";

  void Init() override;
  void Unload(engine::Callback<> callback) override;

  void HandleOnShowPopup(std::string id);
  void HandleOnDownLoadPhoto();
  void HandleOnShowedAlbumPopUp();
  void HandleOnDeletePhoto();
  /// Adds or removes empty cells so that photos and empty cells fill the grid's first rows.
  void ManageEmptyPhotos();
  /// `source` resampled to w x h by bilinear sampling.
  static engine::Image Scale(const engine::Image& source, int w, int h);

  const std::vector<engine::Ref<Photo>>& CurrentPhotos() const { return currentPhotos; }
  const std::vector<engine::Ref<engine::SceneObject>>& EmptyPhotos() const { return emptyPhotos; }
  bool CheckOnResume() const { return checkOnResume; }

  StringGameEventHandle onShowPopUp;
  GameEventHandle onDownloadPhoto;
  GameEventHandle onDeletePhoto;
  GameEventHandle onShowedAlbumPopUp;
  FocusModeChangedGameEventHandle onFocusModeChanged;  ///< tells a resume
  engine::Ref<PhotoUtilities> utilities;
  engine::Ref<engine::SceneObject> parentPhotos;  ///< the grid
  engine::Ref<engine::Template> photoTemplate;    ///< its root carries a Photo
  engine::Ref<engine::Template> prePhotoEmpty;    ///< its root carries an aspect-ratio fitter
  engine::Ref<trelvix::window_manager::WindowIDAsset> photoPopup;
  engine::Ref<engine::ui::GridLayoutGroup> _gridLayoutGroup;
  engine::Ref<trelvix::window_manager::WindowIDAsset> savePermissionPopUp2;
  int photosPerFrame = 1;
  float waitTimeToStartLoading = 0.17f;  ///< seconds
  engine::Ref<engine::SceneObject> LoadingObject;
  engine::Ref<trelvix::window_manager::WindowIDAsset> savePhotoPopUp;
  int prePhotoEmptyInitialRowAmount = 3;
  int prePhotoEmptyInitialColumnAmount = 3;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  engine::Routine InstantiatePhotos();
  void CreatePhoto(const engine::Image& picture, const std::string& name);
  void ActivateAllPhotos(bool active);
  void CalculateCellSize();
  void ShowAlbumSettings();
  void SavePhoto();
  void HandlePermission(device::PermissionAnswer answer);
  void HandleOnSaveImage(bool saved, const std::string& message);
  void HandleFocusMode(AppFocusMode mode);
  void Navigate(const engine::Ref<trelvix::window_manager::WindowIDAsset>& window);

  std::vector<engine::Ref<engine::SceneObject>> emptyPhotos;
  std::vector<engine::Ref<Photo>> currentPhotos;
  bool checkOnResume = false;
  bool loading_ = false;  ///< the loading routine runs
  bool shown_ = false;    ///< between Init and Unload
  AppFocusMode focus_ = AppFocusMode::FOCUSED;
  float emptyAspect_ = 1;  ///< the screen's width / height, which empty cells keep
};

}  // namespace nelva
