#include "game/foundation/common/camera_layer_distance.h"

#include "engine/content/describe.h"

namespace nelva {

void CameraLayerDistance::Describe(engine::TypeBuilder<CameraLayerDistance>& type) {
  type.Base<engine::Component>()
      .Field("_layerDistances", &CameraLayerDistance::_layerDistances)
      .Field("_cam", &CameraLayerDistance::_cam);
}

void CameraLayerDistance::OnFirstFrame() {
  engine::Camera& camera = *_cam;
  camera.layerCullDistances = _layerDistances;
}

}  // namespace nelva
