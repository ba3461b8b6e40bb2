/*
 * Builds the album grid from the photo files and carries out what the cells and the photo popup
 * ask for through events. Loading runs as a routine spread over frames, with `loading_` and
 * `shown_` letting the tab be left and reopened meanwhile. Showing a photo puts its full-size
 * texture and id in the shared PhotoUtilities, and saving and deleting later work on that pair.
 * Saving passes through the permission check, the gallery and a result handler; `checkOnResume`
 * remembers that a save is still wanted when the app comes back.
 */
#include "game/shell/photos/ui_popup_travel_guide_album_controller.h"

#include <algorithm>
#include <cmath>

#include "device/gallery.h"
#include "device/permissions.h"
#include "device/preferences.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "game/shell/photos/photo.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowIDAsset;
using trelvix::window_manager::WindowManager;
using Album = UI_Popup_TravelGuide_AlbumController;

void Album::Describe(engine::TypeBuilder<Album>& type) {
  type.Base<UI_Popup_TravelGuide_TabController>()
      .Field("onShowPopUp", &Album::onShowPopUp)
      .Field("onDownloadPhoto", &Album::onDownloadPhoto)
      .Field("onDeletePhoto", &Album::onDeletePhoto)
      .Field("onShowedAlbumPopUp", &Album::onShowedAlbumPopUp)
      .Field("onFocusModeChanged", &Album::onFocusModeChanged)
      .Field("utilities", &Album::utilities)
      .Field("parentPhotos", &Album::parentPhotos)
      .Field("photoTemplate", &Album::photoTemplate)
      .Field("prePhotoEmpty", &Album::prePhotoEmpty)
      .Field("photoPopup", &Album::photoPopup)
      .Field("_gridLayoutGroup", &Album::_gridLayoutGroup)
      .Field("savePermissionPopUp2", &Album::savePermissionPopUp2)
      .Field("photosPerFrame", &Album::photosPerFrame)
      .Field("waitTimeToStartLoading", &Album::waitTimeToStartLoading)
      .Field("LoadingObject", &Album::LoadingObject)
      .Field("savePhotoPopUp", &Album::savePhotoPopUp)
      .Field("prePhotoEmptyInitialRowAmount", &Album::prePhotoEmptyInitialRowAmount)
      .Field("prePhotoEmptyInitialColumnAmount", &Album::prePhotoEmptyInitialColumnAmount)
      .Method("Init", &Album::Init);
}

// Each listener added here has its match in OnDestroyed; one left behind would be called on a
// destroyed object.
void Album::OnWake() {
  onShowPopUp.AddEventListener({this, &Album::HandleOnShowPopup});
  onDownloadPhoto.AddEventListener({this, &Album::HandleOnDownLoadPhoto});
  onDeletePhoto.AddEventListener({this, &Album::HandleOnDeletePhoto});
  onShowedAlbumPopUp.AddEventListener({this, &Album::HandleOnShowedAlbumPopUp});
  onFocusModeChanged.AddEventListener({this, &Album::HandleFocusMode});
  CalculateCellSize();
}

void Album::OnDestroyed() {
  onShowPopUp.RemoveEventListener({this, &Album::HandleOnShowPopup});
  onDownloadPhoto.RemoveEventListener({this, &Album::HandleOnDownLoadPhoto});
  onDeletePhoto.RemoveEventListener({this, &Album::HandleOnDeletePhoto});
  onShowedAlbumPopUp.RemoveEventListener({this, &Album::HandleOnShowedAlbumPopUp});
  onFocusModeChanged.RemoveEventListener({this, &Album::HandleFocusMode});
  checkOnResume = false;
}

// Gives the cells the screen's shape at a fixed width of 500: on a 1920 x 1080 screen the ratio is
// 1.78 and a cell is 500 x 281.25. The ratio is kept even without a grid, since ManageEmptyPhotos
// gives it to the empty cells.
void Album::CalculateCellSize() {
  const engine::Screen& screen = engine::Screen::Of(engine::Engine::Current());
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  if (engine::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get()) {
    grid->cellSize = {500, 500 / aspect};
    grid->constraintCount = prePhotoEmptyInitialColumnAmount;
  }
  emptyAspect_ = aspect;
}

// `shown_` is set first because cells made by a load still running take their visibility from it.
// An album with no photos has nothing to re-activate, so a later visit reads the files again.
void Album::Init() {
  shown_ = true;
  if (currentPhotos.empty()) {
    // Coming back while the photos load must not load them twice.
    if (!loading_) StartRoutine(InstantiatePhotos());
  } else {
    ActivateAllPhotos(true);
  }
}

// Does not stop a running load: with `shown_` cleared, the cells it still creates start hidden.
// The callback runs at once, before this returns.
void Album::Unload(engine::Callback<> callback) {
  shown_ = false;
  ActivateAllPhotos(false);
  if (callback) callback();
}

void Album::ActivateAllPhotos(bool active) {
  for (const engine::Ref<Photo>& photo : currentPhotos) {
    if (photo) photo->Owner().SetActive(active);
  }
}

engine::Routine Album::InstantiatePhotos() {
  loading_ = true;
  if (engine::SceneObject* loading = LoadingObject.Get()) loading->SetActive(true);
  engine::Seconds pause{waitTimeToStartLoading};
  co_await pause;
  PhotoUtilities* shared = utilities.Get();
  // The loop works on its own copy of the names because it suspends between photos, and a deletion
  // may change the shared list in the meantime.
  std::vector<std::string> names;
  if (shared) {
    shared->GetUserPhotos();
    names = shared->UserPhotos();
  }
  int count = 0;
  for (const std::string& name : names) {
    // An unreadable file is skipped (the reader warns) and the album goes on.
    engine::Image picture = PhotoUtilities::ReadPhoto(name);
    if (!picture.Empty()) CreatePhoto(picture, name);
    // Skipped files count too, so a run of unreadable ones still yields. With 3 per frame and 7
    // names the routine pauses after the third and the sixth; a setting of 0 or less acts as 1.
    if (++count >= std::max(1, photosPerFrame)) {
      count = 0;
      engine::EndOfFrame next;
      co_await next;
    }
  }
  // The padding depends on the final number of photos, so it waits until every file has been
  // tried.
  ManageEmptyPhotos();
  engine::NextFrame settled;
  co_await settled;
  if (engine::SceneObject* loading = LoadingObject.Get()) loading->SetActive(false);
  // Cleared last: until then Init will not start a second load, even if no photo has appeared yet.
  loading_ = false;
}

// Makes a quarter-size thumbnail, so a 1920 x 1080 photo becomes 480 x 270 and takes a sixteenth
// of the pixels. The full-size picture is read again from its file when the player opens it.
void Album::CreatePhoto(const engine::Image& picture, const std::string& name) {
  if (!photoTemplate) return;
  engine::Ref<engine::Texture> thumbnail = PhotoUtilities::MakeTexture(Scale(picture, picture.width / 4, picture.height / 4));
  engine::SceneObject* cell = engine::Engine::Current().Instantiate(*photoTemplate, parentPhotos.Get());
  Photo* photo = cell->GetComponent<Photo>();
  if (!photo) {
    engine::Log::Error("{}: the photo template {} has no Photo on its root", DebugName(), photoTemplate->Name());
    // No Photo took the thumbnail over, so it has to be destroyed here along with the cell.
    PhotoUtilities::DestroyTexture(thumbnail);
    engine::Engine::Current().Destroy(cell);
    return;
  }
  photo->Init(thumbnail, name);
  if (std::find(currentPhotos.begin(), currentPhotos.end(), engine::Ref<Photo>(photo)) == currentPhotos.end()) {
    currentPhotos.push_back(photo);
  }
  cell->SetActive(shown_);
}

// Negative sizes become 0, and an empty source or target returns before any pixel is read. An
// empty source with a valid target size gives an image of that size.
engine::Image Album::Scale(const engine::Image& source, int w, int h) {
  engine::Image scaled(std::max(w, 0), std::max(h, 0));
  if (source.Empty() || scaled.Empty()) return scaled;
  // Coordinates outside the picture are clamped to its edge, so the neighbours asked for at the
  // borders repeat the edge pixels.
  const auto at = [&source](int x, int y, int channel) {
    x = std::clamp(x, 0, source.width - 1);
    y = std::clamp(y, 0, source.height - 1);
    return static_cast<float>(source.rgba[(static_cast<std::size_t>(y) * source.width + x) * 4 + channel]);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The source's bilinear sample at (x / w, y / h) of its size, between the centres of its pixels.
      const float u = static_cast<float>(x) / w * source.width - 0.5f;
      const float v = static_cast<float>(y) / h * source.height - 0.5f;
      // Shrinking 8 columns to 2, x = 1 gives u = 3.5, an even mix of columns 3 and 4. At x = 0, u
      // is -0.5: floor gives -1 and a weight of 0.5, where a plain cast would give 0 and a
      // negative weight.
      const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      const float fx = u - x0, fy = v - y0;
      for (int channel = 0; channel < 4; ++channel) {
        const float top = at(x0, y0, channel) * (1 - fx) + at(x0 + 1, y0, channel) * fx;
        const float bottom = at(x0, y0 + 1, channel) * (1 - fx) + at(x0 + 1, y0 + 1, channel) * fx;
        // The weights add up to 1, so the rounded result stays within 0 to 255.
        scaled.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + channel] =
            static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return scaled;
}

// Can be called after any change in the number of photos, as it corrects in both directions. With
// 3 rows and 3 columns, 4 photos give a target of 9 and 5 empty cells; 10 photos give 12 and 2
// empty cells.
void Album::ManageEmptyPhotos() {
  const int p = static_cast<int>(currentPhotos.size());
  // The row count is a divisor below, so it is kept at 1 or more.
  const int r = std::max(1, prePhotoEmptyInitialRowAmount), c = prePhotoEmptyInitialColumnAmount;
  // The grid's rows are filled by the row count, not the column count: with 3 of each both give the same.
  const int target = std::max((p + r - 1) / r * r, r * c);
  engine::Engine& engine = engine::Engine::Current();
  while (p + static_cast<int>(emptyPhotos.size()) > target) {
    if (engine::SceneObject* surplus = emptyPhotos.front().Get()) engine.Destroy(surplus);
    // The entry goes even if its object is already gone; otherwise the loop would never end.
    emptyPhotos.erase(emptyPhotos.begin());
  }
  while (prePhotoEmpty && p + static_cast<int>(emptyPhotos.size()) < target) {
    engine::SceneObject* empty = engine.Instantiate(*prePhotoEmpty, parentPhotos.Get());
    if (auto* fitter = empty->GetComponent<engine::ui::AspectRatioFitter>()) fitter->aspectRatio = emptyAspect_;
    emptyPhotos.push_back(empty);
  }
}

void Album::Navigate(const engine::Ref<WindowIDAsset>& window) {
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && window) {
    windows->NavigateTo(window, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

// An unreadable file changes nothing: the previous picture and id stay and no popup opens.
void Album::HandleOnShowPopup(std::string id) {
  PhotoUtilities* shared = utilities.Get();
  if (!shared) return;
  engine::Image picture = PhotoUtilities::ReadPhoto(id);
  if (picture.Empty()) return;
  // The previous full-size texture is released before its reference is overwritten, so one at most
  // is held here.
  PhotoUtilities::DestroyTexture(shared->currentPopUpTexture);
  shared->currentPopUpTexture = PhotoUtilities::MakeTexture(std::move(picture));
  shared->currentPopUpId = std::move(id);
  // Comes last because the photo popup reads the shared texture and id as it wakes.
  Navigate(photoPopup);
}

// Also the way back in after a resume, so the permission is checked afresh on each try.
void Album::HandleOnDownLoadPhoto() {
  const device::Permissions* permissions = engine::Engine::Current().Service<device::Permissions>();
  if (!permissions || permissions->IsHeld(device::kWriteStoragePermission)) {
    SavePhoto();
  } else {
    ShowAlbumSettings();
  }
}

// The flag makes the next resume try the save again, for a player who granted the permission
// outside the game.
void Album::ShowAlbumSettings() {
  checkOnResume = true;
  Navigate(savePermissionPopUp2);
}

void Album::HandleOnShowedAlbumPopUp() {
  engine::Engine& engine = engine::Engine::Current();
  // Stored as the popup's record; nothing reads it back.
  if (auto* preferences = engine.Service<device::Preferences>()) preferences->SetInt(popUpAlbumPermissionPrefKey, 1);
  if (auto* permissions = engine.Service<device::Permissions>()) {
    permissions->Request(device::kWriteStoragePermission, {this, &Album::HandlePermission});
  } else {
    SavePhoto();
  }
}

// Any answer other than Allowed leads back to the explaining popup and leaves the retry armed.
void Album::HandlePermission(device::PermissionAnswer answer) {
  if (answer == device::PermissionAnswer::Allowed) {
    SavePhoto();
  } else {
    ShowAlbumSettings();
  }
}

// Only a change from PAUSED to another mode counts as a resume. `focus_` starts as FOCUSED, so the
// first notification never does.
void Album::HandleFocusMode(AppFocusMode mode) {
  const bool resumed = focus_ == AppFocusMode::PAUSED && mode != AppFocusMode::PAUSED;
  focus_ = mode;
  if (resumed && checkOnResume) HandleOnDownLoadPhoto();
}

void Album::SavePhoto() {
  // Disarmed before the attempt; if the gallery reports a failure, ShowAlbumSettings arms it
  // again.
  checkOnResume = false;
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && windows->CurrentPopup) {
    windows->ClosePopup(windows->CurrentPopup->WindowId, NavigationActionPriority::ExecuteWhenReady);
  }
  auto* gallery = engine::Engine::Current().Service<device::Gallery>();
  PhotoUtilities* shared = utilities.Get();
  engine::Texture* picture = shared ? shared->currentPopUpTexture.Get() : nullptr;
  if (!gallery || !picture) return;
  std::string name = shared->currentPopUpId;
  // The gallery is given a PNG, so the old ending is dropped: "trip.jpg" is saved as "trip". The
  // match is case-sensitive.
  if (name.ends_with(".jpg")) name.resize(name.size() - 4);
  gallery->SavePng(picture->Pixels(), name, {this, &Album::HandleOnSaveImage});
}

void Album::HandleOnSaveImage(bool saved, const std::string& message) {
  if (saved) {
    engine::Log::Info("{} saved the photo to {}", DebugName(), message);
    Navigate(savePhotoPopUp);
  } else {
    // What failed is only in the message: the player sees the storage popup, the log sees why.
    engine::Log::Warning("{} could not save the photo to the gallery: {}", DebugName(), message);
    ShowAlbumSettings();
  }
}

void Album::HandleOnDeletePhoto() {
  PhotoUtilities* shared = utilities.Get();
  const std::string id = shared ? shared->currentPopUpId : std::string();
  auto found = std::find_if(currentPhotos.begin(), currentPhotos.end(),
                            [&id](const engine::Ref<Photo>& photo) { return photo && photo->Id() == id; });
  if (found != currentPhotos.end()) {
    // The cell is taken before the erase, which makes `found` invalid.
    engine::SceneObject& cell = (*found)->Owner();
    currentPhotos.erase(found);
    engine::Engine::Current().Destroy(&cell);
    if (WindowManager* windows = WindowManager::Instance().Get(); windows && photoPopup) {
      windows->ClosePopup(photoPopup, NavigationActionPriority::ExecuteWhenReady);
    }
    shared->RemovePhoto(id);
    engine::Log::Info("{} deleted the photo {}", DebugName(), id);
  }
  // Refills the gap: going from 9 photos to 8 adds one empty cell, while going from 10 to 9
  // removes the two that padded the fourth row.
  ManageEmptyPhotos();
}

}  // namespace nelva
