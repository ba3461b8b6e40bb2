/*
 * Decides once per enabling whether to request activation of a target. The target, its identifier
 * and the event are required, whereas the collectible and the availability service can only veto
 * the request. Nothing is listened to, so a change after enabling has no effect here until the
 * next one.
 */
#include "game/world/indicators/activate_indicator_target_until_captured.h"

#include "engine/content/describe.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/objects/animal_collectible.h"

namespace nelva {

void ActivateIndicatorTargetUntilCaptured::Describe(engine::TypeBuilder<ActivateIndicatorTargetUntilCaptured>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &ActivateIndicatorTargetUntilCaptured::OnTargetActivationRequest)
      .Field("target", &ActivateIndicatorTargetUntilCaptured::target)
      .Field("collectible", &ActivateIndicatorTargetUntilCaptured::collectible)
      .Field("availability", &ActivateIndicatorTargetUntilCaptured::availability);
}

void ActivateIndicatorTargetUntilCaptured::OnEnabled() {
  const IndicatorTarget* indicated = target.Get();
  IDAssetGameEvent* request = OnTargetActivationRequest.Get();
  if (!indicated || !indicated->referenceID() || !request) return;
  if (const AnimalCollectible* animal = collectible.Get()) {
    // The collectible's own flag is enough to stop the request, even with no service or before the
    // service reports the hotspot as available.
    if (animal->Captured()) return;
    const GameItemAvailabilityAsset* service = availability.Get();
    if (service && service->IsAvailable(engine::Ref<GameItem>(animal->HotSpot().Get()))) return;
  }
  request->Raise(indicated->referenceID());
}

}  // namespace nelva
