/*
 * Turns the crossing event's bool into a clear mode on the camera of the same object: true writes
 * the inside mode, false the outside one. Waking looks the camera up and then subscribes, and
 * destruction removes the same object and method pair. OnWake itself writes no mode, so the camera
 * keeps the one it has until a crossing or a direct call to a setter.
 */
#include "game/world/portal/change_clear_flags_on_portal_crossed.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void ChangeClearFlagsOnPortalCrossed::Describe(engine::TypeBuilder<ChangeClearFlagsOnPortalCrossed>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &ChangeClearFlagsOnPortalCrossed::OnPortalCrossed)
      .Field("_ArCameraClearFlags", &ChangeClearFlagsOnPortalCrossed::_ArCameraClearFlags)
      .Field("_VrCameraClearFlags", &ChangeClearFlagsOnPortalCrossed::_VrCameraClearFlags)
      .Field("camera", &ChangeClearFlagsOnPortalCrossed::camera)
      .Method("SetVrClearFlags", &ChangeClearFlagsOnPortalCrossed::SetVrClearFlags)
      .Method("SetArClearFlags", &ChangeClearFlagsOnPortalCrossed::SetArClearFlags);
}

void ChangeClearFlagsOnPortalCrossed::OnWake() {
  // Replaces any value content gave this field. If it ends up null, both setters do nothing.
  camera = Owner().GetComponent<engine::Camera>();
  OnPortalCrossed.AddEventListener({this, &ChangeClearFlagsOnPortalCrossed::Crossed});
}

void ChangeClearFlagsOnPortalCrossed::OnDestroyed() {
  OnPortalCrossed.RemoveEventListener({this, &ChangeClearFlagsOnPortalCrossed::Crossed});
}

void ChangeClearFlagsOnPortalCrossed::SetVrClearFlags() {
  if (engine::Camera* own = camera.Get()) own->clearMode = _VrCameraClearFlags;
}

void ChangeClearFlagsOnPortalCrossed::SetArClearFlags() {
  if (engine::Camera* own = camera.Get()) own->clearMode = _ArCameraClearFlags;
}

void ChangeClearFlagsOnPortalCrossed::Crossed(bool inside) {
  if (inside) {
    SetVrClearFlags();
  } else {
    SetArClearFlags();
  }
}

}  // namespace nelva
