/*
 * On waking, registers a camera with PhotoUtilities, where PhotoManager::TakePhoto looks it up.
 */
#include "game/shell/photos/photo_camera_controller.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/shell/photos/photo_utilities.h"

namespace nelva {

void PhotoCameraController::Describe(engine::TypeBuilder<PhotoCameraController>& type) {
  type.Base<engine::Component>()
      .Field("photoCamera", &PhotoCameraController::photoCamera)
      .Field("_utilities", &PhotoCameraController::_utilities);
}

void PhotoCameraController::OnWake() {
  // When the owner has no camera either, null is handed over and TakePhoto stops with a warning.
  if (!photoCamera) photoCamera = Owner().GetComponent<engine::Camera>();
  if (PhotoUtilities* shared = _utilities.Get()) shared->PhotoCamera(photoCamera);
}

}  // namespace nelva
