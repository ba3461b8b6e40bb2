#include "game/world/portal/portal_view_manager.h"

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void PortalViewManager::Describe(engine::TypeBuilder<PortalViewManager>& type) {
  type.Base<engine::Component>()
      .Field("onPortalCrossed", &PortalViewManager::onPortalCrossed)
      .Field("playerIsInside", &PortalViewManager::playerIsInside)
      .Field("doorObject", &PortalViewManager::doorObject)
      .Field("cameraObject", &PortalViewManager::cameraObject)
      .Field("hiddenInside", &PortalViewManager::hiddenInside);
}

bool PortalViewManager::IsInFront(const engine::SceneObject& referenceTransform, const engine::SceneObject& other) {
  return glm::dot(referenceTransform.Forward(), other.Position() - referenceTransform.Position()) > 0;
}

void PortalViewManager::OnWake() {
  doorObject = OwnerRef();
  if (const engine::Camera* camera = engine::Camera::Main()) cameraObject = camera->OwnerRef();
  Raise(false);
}

void PortalViewManager::OnTriggerStay(engine::Collider& other) {
  // The main camera may have been enabled after the door woke (a scene's cameras are enabled once all woke).
  if (!cameraObject) {
    if (const engine::Camera* camera = engine::Camera::Main()) cameraObject = camera->OwnerRef();
  }
  const engine::SceneObject* camera = cameraObject.Get();
  // The trigger also touches the floor it stands on and the scenery round it: only the camera passing counts.
  if (!camera || &other.Owner() != camera) return;
  const bool front = IsInFront(Owner(), *camera);
  if (playerIsInside && !front) {
    playerIsInside = false;
    Raise(false);
  } else if (!playerIsInside && front) {
    playerIsInside = true;
    Raise(true);
  }
}

void PortalViewManager::Raise(bool inside) {
  for (const engine::Ref<engine::SceneObject>& part : hiddenInside) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(!inside);
  }
  if (BoolGameEvent* crossed = onPortalCrossed.Get()) crossed->Raise(inside);
}

}  // namespace nelva
