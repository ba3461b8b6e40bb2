/*
 * Maps a crossing event to one of two requests carrying the same identifier, and listens only
 * while enabled.
 */
#include "game/world/indicators/de_activate_indicator.h"

#include "engine/content/describe.h"

namespace nelva {

void DeActivateIndicator::Describe(engine::TypeBuilder<DeActivateIndicator>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &DeActivateIndicator::OnPortalCrossed)
      .Field("target", &DeActivateIndicator::target)
      .Field("activate", &DeActivateIndicator::activate)
      .Field("deactivate", &DeActivateIndicator::deactivate)
      .Method("InvertBool", &DeActivateIndicator::InvertBool);
}

void DeActivateIndicator::OnEnabled() { OnPortalCrossed.AddEventListener({this, &DeActivateIndicator::InvertBool}); }
void DeActivateIndicator::OnDisabled() { OnPortalCrossed.RemoveEventListener({this, &DeActivateIndicator::InvertBool}); }

// Nothing is inverted or stored: true selects `deactivate`, false selects `activate`, and a
// repeated value raises the same request again. An unset request makes only its own direction
// silent.
void DeActivateIndicator::InvertBool(bool crossed) {
  if (IDAssetGameEvent* request = (crossed ? deactivate : activate).Get()) request->Raise(target);
}

}  // namespace nelva
