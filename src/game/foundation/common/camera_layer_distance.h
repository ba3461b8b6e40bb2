#pragma once
// Gives a camera its per-layer cull distances on its first frame: far scenery layers can stop being drawn sooner
// than the far plane. A distance of 0 leaves that layer at the far plane.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace nelva {

class CameraLayerDistance : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraLayerDistance>& type);

  std::vector<float> _layerDistances = std::vector<float>(32, 0.0f);  ///< metres, one an engine layer; authored
  engine::Ref<engine::Camera> _cam;                                   ///< authored

 protected:
  void OnFirstFrame() override;
};

}  // namespace nelva
