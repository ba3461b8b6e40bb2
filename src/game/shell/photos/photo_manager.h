#pragma once
// Takes photos of the augmented-reality view on request (the camera button's event, or a graph): opens the
// take-photo popup, renders the photo camera once with only the photo's layers into a target of the screen's size,
// stores the picture as a JPEG file (quality 75) of the photo folder and keeps it for the popup. The camera's own
// culling mask comes back two frames after the last of quick shots, and also when a shot fails or the manager goes
// before that. Each photo is named after the local time of the shot; a second one within the same second gets a
// suffix ("_2", "_3"...), so that no photo is overwritten.

#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/windows/window_id_asset.h"

namespace engine {
class Camera;
class RenderTarget;
}  // namespace engine

namespace nelva {

class PhotoUtilities;

class PhotoManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PhotoManager>& type);

  void TakePhoto();
  /// Lists the saved photos, then calls back.
  void Init(engine::Callback<> callback);
  /// Writes the picture as the next photo file; false (after the folder's error) when it could not.
  bool SaveScreenshot(const engine::Image& picture);
  /// The file name of a photo taken now: "NV_Screenshot_2026-05-01_14-03-59.jpg", with a suffix when taken.
  std::string GetScreenShotName() const;
  void RemovePhoto(const std::string& fileName);

  GameEventHandle onTakePhoto;
  engine::Ref<PhotoUtilities> utilities;
  engine::Ref<trelvix::window_manager::WindowIDAsset> popupTakePhoto;
  std::uint32_t layerForPhoto = 0xFFFFFFFFu;  ///< what a photo shows
  std::uint32_t currentLayer = 0;             ///< run-time: the camera's mask before the shots

 protected:
  void OnWake() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  engine::Routine TakingScreenshot();
  void AimAtTarget(engine::Camera& camera);
  void Capture();
  void ReleaseTarget();
  void RestoreMask();

  int shotsInFlight_ = 0;    ///< shots whose mask is not back yet
  int capturesPending_ = 0;  ///< shots whose picture is not read yet; they share one target
  engine::Ref<engine::Camera> maskedCamera_;
  engine::Ref<engine::RenderTarget> photoTarget_, keptTarget_;
};

}  // namespace nelva
