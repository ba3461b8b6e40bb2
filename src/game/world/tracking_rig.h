#pragma once
// Hands the scene's camera rig (origin > offset > camera) to the phone's tracking when it is enabled, so that
// tracking moves the camera and draws the camera picture behind it. It sits on the origin; the camera must be a
// grandchild of it. Without tracking (most tests) it does nothing. Starting the session is not its business:
// the game starts it once it may use the camera.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace nelva {

class TrackingRig : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TrackingRig>& type);

  engine::Ref<engine::Camera> camera;  ///< the rig's camera, two levels under this object

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
