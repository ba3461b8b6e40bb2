#pragma once
// The photo state that the camera, the take-photo popup, the album and the full-size popup share: the camera that
// renders photos, the file names of the saved photos (oldest first), the photo just taken and the photo shown full
// size. A data asset that lives for the whole run; its run-time state starts empty. The photos themselves are
// files of the phone's photo folder (device::PhotoFiles); without that service there are none and nothing is kept.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class PhotoUtilities : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<PhotoUtilities>& type);

  static constexpr std::string_view PhotoFolderName = "Screenshots";

  engine::Ref<engine::Camera> PhotoCamera() const { return photoCamera; }
  void PhotoCamera(engine::Ref<engine::Camera> camera) { photoCamera = camera; }
  const std::vector<std::string>& UserPhotos() const { return userPhotos; }
  void UserPhotos(std::vector<std::string> photos) { userPhotos = std::move(photos); }

  /// Where the photos are on the device; empty without a photo folder.
  std::string GetScreenshotsPath() const;
  /// Lists the folder's ".jpg" files, oldest first, into `userPhotos`; a missing folder leaves it unchanged.
  void GetUserPhotos();
  /// Deletes the photo's file when it exists and forgets its name.
  void RemovePhoto(const std::string& fileName);

  /// A picture read from a photo file; empty (after a warning naming the file) when it cannot be read or decoded.
  static engine::Image ReadPhoto(const std::string& fileName);
  /// A texture made at run time from `picture`, and its removal (a null texture is ignored).
  static engine::Ref<engine::Texture> MakeTexture(engine::Image picture);
  /// A name for an asset made at run time, never given before in this run.
  static std::string UniqueName(std::string_view prefix);
  static void DestroyTexture(engine::Ref<engine::Texture>& texture);

  engine::Ref<engine::Camera> photoCamera;  ///< set by the camera's PhotoCameraController
  std::vector<std::string> userPhotos;
  engine::Ref<engine::Texture> currentPopUpTexture;  ///< the photo shown full size
  std::string currentPopUpId;                        ///< its file name
  engine::Ref<engine::Texture> TakePhotoTemp;        ///< the photo just taken, until the take-photo popup goes
};

}  // namespace nelva
