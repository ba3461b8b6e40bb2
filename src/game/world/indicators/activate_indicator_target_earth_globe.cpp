/*
 * Translates a shown-or-hidden event into an activation or deactivation request for one fixed
 * identifier. It keeps no state of its own, so each event raises a request even if it repeats the
 * last one.
 */
#include "game/world/indicators/activate_indicator_target_earth_globe.h"

#include "engine/content/describe.h"

namespace nelva {

void ActivateIndicatorTargetEarthGlobe::Describe(engine::TypeBuilder<ActivateIndicatorTargetEarthGlobe>& type) {
  type.Base<engine::Component>()
      .Field("earthBoolEvt", &ActivateIndicatorTargetEarthGlobe::earthBoolEvt)
      .Field("OnTargetActivationRequest", &ActivateIndicatorTargetEarthGlobe::OnTargetActivationRequest)
      .Field("OnTargetDeactivationRequest", &ActivateIndicatorTargetEarthGlobe::OnTargetDeactivationRequest)
      .Field("eartGlobeID", &ActivateIndicatorTargetEarthGlobe::eartGlobeID)
      .Method("StateTargetIndicator", &ActivateIndicatorTargetEarthGlobe::StateTargetIndicator);
}

// Only events raised after this point are heard; the globe's current state is not queried on
// enabling.
void ActivateIndicatorTargetEarthGlobe::OnEnabled() {
  earthBoolEvt.AddEventListener({this, &ActivateIndicatorTargetEarthGlobe::StateTargetIndicator});
}

void ActivateIndicatorTargetEarthGlobe::OnDisabled() {
  earthBoolEvt.RemoveEventListener({this, &ActivateIndicatorTargetEarthGlobe::StateTargetIndicator});
}

void ActivateIndicatorTargetEarthGlobe::StateTargetIndicator(bool shown) {
  // The flag picks the reference before the null test, so leaving one request unset silences that
  // direction alone. `eartGlobeID` is passed on without a check.
  if (IDAssetGameEvent* request = (shown ? OnTargetActivationRequest : OnTargetDeactivationRequest).Get()) {
    request->Raise(eartGlobeID);
  }
}

}  // namespace nelva
