#pragma once
// Keeps the globe's indicator target active while the globe shows: while enabled it hears `earthBoolEvt` (the
// globe shown or hidden) and raises the activation request with `eartGlobeID` when it shows, the deactivation
// request when it hides. The events and the identifier are authored and may be null.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class ActivateIndicatorTargetEarthGlobe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateIndicatorTargetEarthGlobe>& type);

  void StateTargetIndicator(bool shown);

  BoolGameEventHandle earthBoolEvt;
  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IDAssetGameEvent> OnTargetDeactivationRequest;
  engine::Ref<IDAsset> eartGlobeID;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
