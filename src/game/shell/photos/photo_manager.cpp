/*
 * Takes a photo across several frames: TakePhoto changes the camera's mask and target, and the
 * routine TakingScreenshot reads the picture at the frame's end, hands the target back, then waits
 * two more frames before the mask returns. Overlapping shots share the saved mask and the target
 * through two counters, shotsInFlight_ and capturesPending_. RestoreMask undoes both changes and
 * also runs when the component is disabled or destroyed.
 */
#include "game/shell/photos/photo_manager.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <stdexcept>

#include "device/photo_files.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void PhotoManager::Describe(engine::TypeBuilder<PhotoManager>& type) {
  type.Base<engine::Component>()
      .Field("onTakePhoto", &PhotoManager::onTakePhoto)
      .Field("utilities", &PhotoManager::utilities)
      .Field("popupTakePhoto", &PhotoManager::popupTakePhoto)
      .Field("layerForPhoto", &PhotoManager::layerForPhoto)
      .Method("TakePhoto", &PhotoManager::TakePhoto);
}

void PhotoManager::OnWake() { onTakePhoto.AddEventListener({this, &PhotoManager::TakePhoto}); }

// A routine ends with its object: a shot cut short gives the camera its mask back here.
void PhotoManager::OnDisabled() { RestoreMask(); }

void PhotoManager::OnDestroyed() {
  onTakePhoto.RemoveEventListener({this, &PhotoManager::TakePhoto});
  RestoreMask();
}

void PhotoManager::Init(engine::Callback<> callback) {
  // The callback runs even without utilities, so start-up does not wait on a missing asset.
  if (PhotoUtilities* shared = utilities.Get()) shared->GetUserPhotos();
  callback();
}

void PhotoManager::TakePhoto() {
  PhotoUtilities* shared = utilities.Get();
  engine::Camera* camera = shared ? shared->PhotoCamera().Get() : nullptr;
  if (!camera) {
    engine::Log::Warning("{} cannot take a photo: there is no photo camera", DebugName());
    return;
  }
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && popupTakePhoto) {
    windows->NavigateTo(popupTakePhoto, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
  // Quick shots share what they change: a second shot must not take the first one's photo mask, or its target,
  // for the camera's own.
  if (shotsInFlight_++ == 0) {
    currentLayer = camera->cullingMask;
    maskedCamera_ = camera;
  }
  camera->cullingMask = layerForPhoto;
  // Counted apart from the mask, because the target is released sooner. With shots in frames 1 and
  // 2, the first target goes at the end of frame 1 and the second shot makes its own, but
  // shotsInFlight_ goes 1, 2, 1, 0 and the mask returns at the end of frame 4.
  if (capturesPending_++ == 0) AimAtTarget(*camera);
  StartRoutine(TakingScreenshot());
}

// The renderer draws every camera once a frame: the photo is drawn into the target at this frame's end.
void PhotoManager::AimAtTarget(engine::Camera& camera) {
  engine::Engine& engine = engine::Engine::Current();
  engine::Renderer* renderer = engine.Service<engine::Renderer>();
  // Without a renderer photoTarget_ stays null; Capture then throws and the routine logs it.
  if (!renderer) return;
  const engine::Screen& screen = engine::Screen::Of(engine);
  engine::RenderTarget* target = engine.assets.Create<engine::RenderTarget>(PhotoUtilities::UniqueName("photo target"));
  target->width = screen.width;
  target->height = screen.height;
  target->depth = true;
  keptTarget_ = camera.targetTexture;
  camera.targetTexture = target;
  photoTarget_ = target;
  renderer->RequestFrame();
}

engine::Routine PhotoManager::TakingScreenshot() {
  engine::EndOfFrame drawn;
  co_await drawn;
  // A failure is caught here so that the counters below still go down and the camera gets its
  // target and mask back.
  try {
    Capture();
  } catch (const std::exception& error) {
    engine::Log::Error("{} could not take a photo: {}", DebugName(), error.what());
  }
  // RestoreMask sets the counters to zero, and the checks keep them from going negative
  // afterwards.
  if (capturesPending_ > 0 && --capturesPending_ == 0) ReleaseTarget();
  engine::EndOfFrame first;
  co_await first;
  engine::EndOfFrame second;
  co_await second;
  if (shotsInFlight_ > 0 && --shotsInFlight_ == 0) RestoreMask();
}

void PhotoManager::Capture() {
  engine::RenderTarget* target = photoTarget_.Get();
  if (!target) throw std::runtime_error("there is nothing to draw it");
  engine::Image picture = target->ReadPixels();
  if (picture.Empty()) throw std::runtime_error("the camera drew nothing");
  // A photo is opaque, as a JPEG file is.
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  // Saved before the pixels are moved into the texture below. The result is ignored, so the popup
  // gets its picture even when the file could not be written.
  SaveScreenshot(picture);
  if (PhotoUtilities* shared = utilities.Get()) {
    PhotoUtilities::DestroyTexture(shared->TakePhotoTemp);
    shared->TakePhotoTemp = PhotoUtilities::MakeTexture(std::move(picture));
  }
}

void PhotoManager::ReleaseTarget() {
  engine::Camera* camera = maskedCamera_.Get();
  // The camera's target is put back only if it is still the photo's, so one set meanwhile is kept.
  // This comes before the removal, which would otherwise leave the camera with a removed target.
  if (camera && photoTarget_ && camera->targetTexture == photoTarget_) camera->targetTexture = keptTarget_;
  if (engine::RenderTarget* target = photoTarget_.Get()) engine::Engine::Current().objects.Remove(target->Id());
  photoTarget_ = nullptr;
  keptTarget_ = nullptr;
  capturesPending_ = 0;
}

void PhotoManager::RestoreMask() {
  // Must come before maskedCamera_ is cleared, since ReleaseTarget needs it. A second call finds
  // no camera and leaves the mask alone.
  ReleaseTarget();
  if (engine::Camera* camera = maskedCamera_.Get()) camera->cullingMask = currentLayer;
  maskedCamera_ = nullptr;
  shotsInFlight_ = 0;
}

bool PhotoManager::SaveScreenshot(const engine::Image& picture) {
  device::PhotoFiles* folder = engine::Engine::Current().Service<device::PhotoFiles>();
  if (!folder) return false;
  const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(picture, 75);
  if (jpeg.empty()) {
    engine::Log::Error("{} could not encode a photo", DebugName());
    return false;
  }
  const std::string name = GetScreenShotName();
  return folder->Write(name, jpeg);
}

std::string PhotoManager::GetScreenShotName() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  const std::string base = std::string("NV_Screenshot_") + stamp;
  device::PhotoFiles* folder = engine::Engine::Current().Service<device::PhotoFiles>();
  std::string name = base + ".jpg";
  // Without a folder the plain name is returned. If both the plain name and "_2" exist, the loop
  // tries suffix 2, then 3, and stops at "_3".
  for (int suffix = 2; folder && folder->Exists(name); ++suffix) name = base + "_" + std::to_string(suffix) + ".jpg";
  return name;
}

void PhotoManager::RemovePhoto(const std::string& fileName) {
  if (PhotoUtilities* shared = utilities.Get()) shared->RemovePhoto(fileName);
}

}  // namespace nelva
