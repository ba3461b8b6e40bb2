/*
 * Specialises an item activation for hotspots. The hotspot is not stored separately but derived
 * from the base's `gameItem` at each call, so the two cannot disagree. An unlock event leads back
 * to the base's evaluation, and ShowInfo raises the request event.
 */
#include "game/world/objects/hot_spot_behaviour.h"

#include "engine/content/describe.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

void HotSpotBehaviour::Describe(engine::TypeBuilder<HotSpotBehaviour>& type) {
  type.Base<GameItemActivation>()
      .Field("OnHotspotShownInfoRequest", &HotSpotBehaviour::OnHotspotShownInfoRequest)
      .Field("OnHotspotUnlocked", &HotSpotBehaviour::OnHotspotUnlocked)
      .Method("ShowInfo", &HotSpotBehaviour::ShowInfo);
}

engine::Ref<HotSpotGameItem> HotSpotBehaviour::HotSpot() const { return gameItem.As<HotSpotGameItem>(); }

void HotSpotBehaviour::ShowInfo() {
  if (HotspotGameItemGameEvent* request = OnHotspotShownInfoRequest.Get()) request->Raise(HotSpot());
}

// The base's own wake and destroy hooks are not run: this subscription replaces its item-unlocked one.
void HotSpotBehaviour::OnWake() { OnHotspotUnlocked.AddEventListener({this, &HotSpotBehaviour::HandleUnlocked}); }

void HotSpotBehaviour::OnDestroyed() { OnHotspotUnlocked.RemoveEventListener({this, &HotSpotBehaviour::HandleUnlocked}); }

void HotSpotBehaviour::HandleUnlocked(engine::Ref<HotSpotGameItem> unlocked) {
  // The null test keeps an empty event from matching an activation that has no item. A match does
  // not force the object visible; SetActive evaluates it again.
  if (unlocked && engine::Ref<GameItem>(unlocked) == gameItem) SetActive();
}

}  // namespace nelva
