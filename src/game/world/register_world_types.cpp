/*
 * Gathers the registration of the world's types in one call: a function for each part, then
 * TrackingRig directly. The part functions are declared by hand below, so their names and
 * signatures must match definitions in this namespace; a mismatch surfaces only at linking.
 */
#include "game/world/register_world_types.h"

#include "engine/content/describe.h"
#include "game/world/tracking_rig.h"

namespace nelva {

// One function a part of the world, each beside its types.
void RegisterWorldObjectsTypes();
void RegisterGestureTypes();
void RegisterPlacementTypes();
void RegisterEnvironmentTypes();
void RegisterFinderTypes();
void RegisterZoomTypes();
void RegisterPortalTypes();
void RegisterFadeTypes();
void RegisterDayNightTypes();
void RegisterSoundWorldTypes();
void RegisterChestTypes();
void RegisterIndicatorTypes();
void RegisterGlobeTypes();
void RegisterCharacterWorldTypes();

// A new part needs a call here as well as a declaration above; the declaration alone registers
// nothing.
void RegisterWorldTypes() {
  RegisterWorldObjectsTypes();
  RegisterGestureTypes();
  RegisterPlacementTypes();
  RegisterEnvironmentTypes();
  RegisterFinderTypes();
  RegisterZoomTypes();
  RegisterPortalTypes();
  RegisterFadeTypes();
  RegisterDayNightTypes();
  RegisterSoundWorldTypes();
  RegisterChestTypes();
  RegisterIndicatorTypes();
  RegisterGlobeTypes();
  RegisterCharacterWorldTypes();
  engine::Register<TrackingRig>("NelvaTravel.AR.TrackingRig");
}

}  // namespace nelva
