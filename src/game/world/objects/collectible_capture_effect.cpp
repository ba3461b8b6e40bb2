/*
 * Answers a capture event by moving one shared emitter object to the captured collectible and
 * playing it. The handler searches the authored list in order and stops at the first match, so one
 * event starts the effect at most once.
 */
#include "game/world/objects/collectible_capture_effect.h"

#include "engine/content/describe.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/world/objects/animal_collectible.h"

namespace nelva {

void CollectibleCaptureEffect::Describe(engine::TypeBuilder<CollectibleCaptureEffect>& type) {
  type.Base<engine::Component>()
      .Field("OnCollectibleCaptured", &CollectibleCaptureEffect::OnCollectibleCaptured)
      .Field("collectibles", &CollectibleCaptureEffect::collectibles)
      .Field("effect", &CollectibleCaptureEffect::effect)
      .Field("offset", &CollectibleCaptureEffect::offset);
}

// Heard from waking on, so that an effect hidden with its scene's other objects still answers once shown.
void CollectibleCaptureEffect::OnWake() {
  OnCollectibleCaptured.AddEventListener({this, &CollectibleCaptureEffect::HandleCaptured});
}

void CollectibleCaptureEffect::OnDestroyed() {
  // Names the same object and method as the subscription made when waking, so that this listener
  // is the one removed.
  OnCollectibleCaptured.RemoveEventListener({this, &CollectibleCaptureEffect::HandleCaptured});
}

void CollectibleCaptureEffect::HandleCaptured(engine::Ref<HotSpotGameItem> captured) {
  engine::ParticleEmitter* played = effect.Get();
  if (!captured || !played) return;
  for (const engine::Ref<AnimalCollectible>& collectible : collectibles) {
    const AnimalCollectible* found = collectible.Get();
    if (!found || found->HotSpot() != captured) continue;
    // The collectible only deactivates its object on capture, so its transform can be read
    // whichever listener ran first. For an unrotated collectible at (2, 0, 3) with scale 2, an
    // offset of (0, 1, 0) gives (2, 2, 3). The move precedes Play so that the effect starts at the
    // new place.
    Owner().SetPosition(found->Owner().TransformPoint(offset));
    played->Play();
    return;
  }
}

}  // namespace nelva
