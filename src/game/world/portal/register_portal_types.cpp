/*
 * Registers the portal components with the engine, each under a name written out as a string. That
 * name is separate from the C++ class and its namespace, so renaming a class leaves the registered
 * name as it was.
 */
#include "engine/content/describe.h"
#include "game/world/portal/change_camera_skybox_on_background_changed.h"
#include "game/world/portal/change_clear_flags_on_portal_crossed.h"
#include "game/world/portal/nelva_portal_effect.h"
#include "game/world/portal/on_portal_crossed_listener.h"
#include "game/world/portal/portal_effect.h"
#include "game/world/portal/portal_view_manager.h"

namespace nelva {

void RegisterPortalTypes() {
  engine::Register<PortalViewManager>("NelvaTravel.AR.PortalViewManager");
  // Registered ahead of NelvaPortalEffect, whose Describe names this type as its base.
  engine::Register<PortalEffect>("NelvaTravel.AR.PortalEffect");
  engine::Register<NelvaPortalEffect>("NelvaTravel.AR.NelvaPortalEffect");
  engine::Register<ChangeCameraSkyboxOnBackgroundChanged>("NelvaTravel.AR.ChangeCameraSkyboxOnBackgroundChanged");
  engine::Register<ChangeClearFlagsOnPortalCrossed>("NelvaTravel.AR.ChangeClearFlagsOnPortalCrossed");
  engine::Register<OnPortalCrossedListener>("NelvaTravel.AR.OnPortalCrossedListener");
}

}  // namespace nelva
