#pragma once
// Hands the camera that renders photos to the shared photo state when it wakes (its own camera when none is set).

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace nelva {

class PhotoUtilities;

class PhotoCameraController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PhotoCameraController>& type);

  engine::Ref<engine::Camera> photoCamera;
  engine::Ref<PhotoUtilities> _utilities;

 protected:
  void OnWake() override;
};

}  // namespace nelva
