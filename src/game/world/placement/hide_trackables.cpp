/*
 * Passes one flag on to the objects of the point clouds tracked at the moment of the call.
 */
#include "game/world/placement/hide_trackables.h"

#include "device/tracking.h"
#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void HideTrackables::Describe(engine::TypeBuilder<HideTrackables>& type) {
  type.Base<engine::Component>().Method("Show", &HideTrackables::Show);
}

void HideTrackables::Show(bool showPoints) {
  const device::Tracking* tracking = engine::Engine::Current().Service<device::Tracking>();
  if (!tracking) return;
  for (const device::PointCloud& cloud : tracking->PointClouds()) {
    // Clouds without an object are skipped. Nothing is remembered here, so a cloud that appears
    // later needs another call.
    if (engine::SceneObject* object = cloud.object.Get()) object->SetActive(showPoints);
  }
}

}  // namespace nelva
