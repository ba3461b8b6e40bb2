/*
 * Builds hotspot capture on the focus changes of `RaycastFinder`. Gaining focus stores the hotspot
 * and starts listening to the camera button; a press starts a routine that waits some frames and
 * then raises the capture events. Losing focus, also by being disabled, stops the listening and
 * clears the hotspot, and a waiting routine then finds nothing to capture.
 */
#include "game/world/finders/collectibles_finder.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/world/objects/animal_collectible.h"

namespace nelva {

void CollectiblesFinder::Describe(engine::TypeBuilder<CollectiblesFinder>& type) {
  type.Base<RaycastFinder>()
      .Field("OnCollectibleFocused", &CollectiblesFinder::OnCollectibleFocused)
      .Field("OnCollectibleFound", &CollectiblesFinder::OnCollectibleFound)
      .Field("OnCollectibleCaptured", &CollectiblesFinder::OnCollectibleCaptured)
      .Field("OnCollectibleShot", &CollectiblesFinder::OnCollectibleShot)
      .Field("OnPressedCameraButton", &CollectiblesFinder::OnPressedCameraButton)
      .Field("OnHotspotShownInfoRequestEvt", &CollectiblesFinder::OnHotspotShownInfoRequestEvt)
      .Field("gameItemAvailabilityAsset", &CollectiblesFinder::gameItemAvailabilityAsset)
      .Field("collectibleFound", &CollectiblesFinder::collectibleFound)
      .Field("delayToShowInfo", &CollectiblesFinder::delayToShowInfo)
      .Method("DelayedCollectibleWasCaptured", &CollectiblesFinder::DelayedCollectibleWasCaptured)
      .Method("CollectibleWasCaptured", &CollectiblesFinder::CollectibleWasCaptured);
}

bool CollectiblesFinder::CollectibleWasUnlocked(engine::Ref<HotSpotGameItem> collectibleToCheck) const {
  const GameItemAvailabilityAsset* service = gameItemAvailabilityAsset.Get();
  return service && service->IsAvailable(engine::Ref<GameItem>(collectibleToCheck));
}

// Runs before `Focused` has looked for an `AnimalCollectible`, so listeners hear true for whatever
// the ray hits on the configured layers.
void CollectiblesFinder::OnFocusChanged(bool focus) {
  if (BoolGameEvent* focused = OnCollectibleFocused.Get()) focused->Raise(focus);
}

void CollectiblesFinder::Focused(const engine::RaycastHit& hit) {
  engine::SceneObject* object = hit.object.Get();
  if (!object) return;
  AnimalCollectible* collectible = object->GetComponent<AnimalCollectible>();
  // The collider may sit on a direct child of the collectible; ancestors further up are not
  // searched.
  if (!collectible && object->Parent()) collectible = object->Parent()->GetComponent<AnimalCollectible>();
  if (!collectible) {
    engine::Log::Error("{}: A collectible without [AnimalCollectible] component was found", object->Path());
    return;
  }
  const engine::Ref<HotSpotGameItem> hotspot = collectible->HotSpot();
  // Comes before the listener is added, so a hotspot already stored is neither announced again nor
  // given a second callback.
  if (hotspot == collectibleFound) return;
  collectibleFound = hotspot;
  if (BoolGameEvent* found = OnCollectibleFound.Get()) found->Raise(CollectibleWasUnlocked(hotspot));
  OnPressedCameraButton.AddEventListener({this, &CollectiblesFinder::DelayedCollectibleWasCaptured});
  listeningToButton_ = true;
}

void CollectiblesFinder::FocusLost(const engine::RaycastHit&) {
  // `Focused` can return without adding the callback, yet focus is still lost later; the flag
  // keeps additions and removals paired.
  if (listeningToButton_) {
    listeningToButton_ = false;
    OnPressedCameraButton.RemoveEventListener({this, &CollectiblesFinder::DelayedCollectibleWasCaptured});
  }
  collectibleFound = nullptr;
}

void CollectiblesFinder::DelayedCollectibleWasCaptured() { StartRoutine(WaitForCollectibleWasCaptured()); }

engine::Routine CollectiblesFinder::WaitForCollectibleWasCaptured() {
  const engine::NextFrame frame;
  // The delay counts frames, not seconds, and fractions round up: 0.5 waits one frame, 2 waits
  // two, 0 none.
  for (float counter = 0; counter < delayToShowInfo; counter += 1) co_await frame;
  // Checked after the wait because focus may have gone meanwhile. The hotspot captured is the one
  // stored now, not the one stored at the press.
  if (collectibleFound) CollectibleWasCaptured();
}

void CollectiblesFinder::CollectibleWasCaptured() {
  // The listeners may change the focus (a capture listener that disables the finder): the sequence keeps its
  // hotspot throughout.
  const engine::Ref<HotSpotGameItem> captured = collectibleFound;
  if (HotspotGameItemGameEvent* event = OnCollectibleCaptured.Get()) event->Raise(captured);
  if (GameEvent* shot = OnCollectibleShot.Get()) shot->Raise();
  // Availability is asked again after the captured event, so a hotspot that a listener has just
  // made available is reported as true here.
  if (BoolGameEvent* found = OnCollectibleFound.Get()) found->Raise(CollectibleWasUnlocked(captured));
  if (HotspotGameItemGameEvent* info = OnHotspotShownInfoRequestEvt.Get()) info->Raise(captured);
}

}  // namespace nelva
