#pragma once
// Asks for a collectible's marker whenever the collectible shows and its hotspot is not captured yet: each time it
// is enabled it raises the activation request with `target`'s identifier, unless `availability` says the hotspot of
// `collectible` is available. A capture hides the collectible, which takes its target out of the registry and so
// deactivates it. List it after the target on the same object, so that the target is registered when it asks.
// Without a target or an identifier nothing is raised; without a collectible or availability service it asks
// whenever it is enabled.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"

namespace nelva {

class AnimalCollectible;
class GameItemAvailabilityAsset;
class IndicatorTarget;

class ActivateIndicatorTargetUntilCaptured : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateIndicatorTargetUntilCaptured>& type);

  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IndicatorTarget> target;
  engine::Ref<AnimalCollectible> collectible;
  engine::Ref<GameItemAvailabilityAsset> availability;

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
