/*
 * On enabling, passes its owner and the camera to the tracking service if there is one; `camera`
 * must be set by then, because it is dereferenced.
 */
#include "game/world/tracking_rig.h"

#include "device/tracking.h"
#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace nelva {

void TrackingRig::Describe(engine::TypeBuilder<TrackingRig>& type) {
  type.Base<engine::Component>().Field("camera", &TrackingRig::camera);
}

void TrackingRig::OnEnabled() {
  if (auto* tracking = engine::Engine::Current().Service<device::Tracking>()) tracking->SetRig(Owner(), *camera);
}

}  // namespace nelva
