/*
 * Announces its own object through an event as it wakes, handing listeners the scene root to
 * place; without an event assigned it does nothing.
 */
#include "game/world/environment/portal_position_controller.h"

#include "engine/content/describe.h"

namespace nelva {

void PortalPositionController::Describe(engine::TypeBuilder<PortalPositionController>& type) {
  type.Base<engine::Component>().Field("_onSceneLoaded", &PortalPositionController::_onSceneLoaded);
}

void PortalPositionController::OnWake() {
  if (TransformGameEvent* loaded = _onSceneLoaded.Get()) loaded->Raise(OwnerRef());
}

}  // namespace nelva
