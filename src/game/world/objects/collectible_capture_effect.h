#pragma once
// A particle effect played where a collectible is captured. A collectible hides itself on capture, so the effect
// cannot live under it: this one stands beside the collectibles and, on the capture of the hotspot of one of
// `collectibles`, moves its object to that collectible's point `offset` (in the collectible's own space, its scale
// included) and plays `effect` from the start. Captures of other hotspots, and of none, are ignored; without an
// effect nothing plays.

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/travel/travel_game_events.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace nelva {

class AnimalCollectible;
class HotSpotGameItem;

class CollectibleCaptureEffect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CollectibleCaptureEffect>& type);

  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  std::vector<engine::Ref<AnimalCollectible>> collectibles;
  engine::Ref<engine::ParticleEmitter> effect;
  engine::Vector3 offset{0};  ///< where on the collectible the effect starts

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void HandleCaptured(engine::Ref<HotSpotGameItem> captured);
};

}  // namespace nelva
