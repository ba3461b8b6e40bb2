/*
 * Registers the placement components with the engine, each under a fixed string name.
 */
#include "engine/content/describe.h"
#include "game/world/placement/ar_hud_manager.h"
#include "game/world/placement/area_pointer_hud.h"
#include "game/world/placement/hide_trackables.h"
#include "game/world/placement/pose_on_plane.h"

namespace nelva {

void RegisterPlacementTypes() {
  // The string is independent of the C++ class name and namespace, so renaming a class here does
  // not change the name it is registered under.
  engine::Register<PoseOnPlane>("NelvaTravel.AR.PoseOnPlane");
  engine::Register<ARHUDManager>("NelvaTravel.AR.ARHUDManager");
  engine::Register<AreaPointerHUD>("NelvaTravel.AR.AreaPointerHUD");
  engine::Register<PortalHUD>("NelvaTravel.AR.PortalHUD");
  engine::Register<HideTrackables>("NelvaTravel.AR.HideTrackables");
}

}  // namespace nelva
