/*
 * Keeps availability, the saved user config and the notification counters in step as hotspots,
 * collectible items and careers are unlocked or locked. `Init` turns the saved ids back into
 * items, forces them available and has the service compute the rest. While enabled, the component
 * reacts to three events: a capture, which may also complete a career, an item unlock and an item
 * lock. The config, the careers manager, the counters and the outgoing events are optional, and a
 * missing one skips just the steps that need it.
 */
#include "game/items/unlock/game_item_availability_manager.h"

#include <vector>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/item_game_item.h"

namespace nelva {

void GameItemAvailabilityManager::Describe(engine::TypeBuilder<GameItemAvailabilityManager>& type) {
  type.Base<engine::Component>()
      .Field("OnCollectibleCaptured", &GameItemAvailabilityManager::OnCollectibleCaptured)
      .Field("OnItemUnlocked", &GameItemAvailabilityManager::OnItemUnlocked)
      .Field("OnItemLocked", &GameItemAvailabilityManager::OnItemLocked)
      .Field("OnSetNotificationRequest", &GameItemAvailabilityManager::OnSetNotificationRequest)
      .Field("OnRemoveTagsFromDefaultEnabled", &GameItemAvailabilityManager::OnRemoveTagsFromDefaultEnabled)
      .Field("_gameItemAvailHandler", &GameItemAvailabilityManager::_gameItemAvailHandler)
      .Field("_userConfig", &GameItemAvailabilityManager::_userConfig)
      .Field("_itemList", &GameItemAvailabilityManager::_itemList)
      .Field("_outfitsManager", &GameItemAvailabilityManager::_outfitsManager)
      .Field("hotspotNotification", &GameItemAvailabilityManager::hotspotNotification)
      .Field("outfitNotification", &GameItemAvailabilityManager::outfitNotification)
      .Field("itemNotification", &GameItemAvailabilityManager::itemNotification)
      .Field("tagsToRestore", &GameItemAvailabilityManager::tagsToRestore)
      .Method("Init", &GameItemAvailabilityManager::Init);
}

// Events raised while the component is disabled are not heard. Each listener added here needs its
// twin in `OnDisabled`.
void GameItemAvailabilityManager::OnEnabled() {
  OnCollectibleCaptured.AddEventListener({this, &GameItemAvailabilityManager::OnCollectibleCapturedReaction});
  OnItemUnlocked.AddEventListener({this, &GameItemAvailabilityManager::OnItemUnlockedReaction});
  OnItemLocked.AddEventListener({this, &GameItemAvailabilityManager::OnItemLockedReaction});
}

void GameItemAvailabilityManager::OnDisabled() {
  OnCollectibleCaptured.RemoveEventListener({this, &GameItemAvailabilityManager::OnCollectibleCapturedReaction});
  OnItemUnlocked.RemoveEventListener({this, &GameItemAvailabilityManager::OnItemUnlockedReaction});
  OnItemLocked.RemoveEventListener({this, &GameItemAvailabilityManager::OnItemLockedReaction});
}

void GameItemAvailabilityManager::Init() {
  if (const NelvaTravelUserConfigAsset* saved = _userConfig.Get()) {
    ForceSaved(saved->activeClothes, "game item");
    ForceSaved(saved->activeHotspots, "hotspot");
    ForceSaved(saved->activeItems, "item");
  }
  // Comes after the forcing so that the saved items are in place when availability is computed. It
  // also runs without a saved config.
  if (GameItemAvailabilityAsset* service = _gameItemAvailHandler.Get()) service->ComputeAvailables();
}

// Looks up each saved id in the catalogue and forces those found, in one call per kind. An unknown
// id costs only itself: of "a", "b" and "c" with "b" missing, two items are forced and one warning
// is logged. `kind` serves only the wording of that warning.
void GameItemAvailabilityManager::ForceSaved(const std::vector<std::string>& ids, const char* kind) {
  GameItemAvailabilityAsset* service = _gameItemAvailHandler.Get();
  const GameItemsAsset* catalogue = _itemList.Get();
  if (!service || !catalogue) return;
  std::vector<engine::Ref<GameItem>> found;
  for (const std::string& id : ids) {
    if (GameItem* item = catalogue->GetGameItem<GameItem>(id)) {
      found.emplace_back(item);
    } else {
      engine::Log::Warning("{} {} does not exist.", id, kind);
    }
  }
  service->SetForcedAvailables(found);
}

void GameItemAvailabilityManager::OnCollectibleCapturedReaction(engine::Ref<HotSpotGameItem> hotspot) {
  if (!hotspot) return;
  OutfitsManager* careers = _outfitsManager.Get();
  // Asked before anything changes: a career that is no longer next afterwards is the one this capture completed.
  const engine::Ref<OutfitGameItem> next = careers ? careers->GetNextOutfitToUnlock() : nullptr;

  UnlockGameItem(hotspot);
  if (NelvaTravelUserConfigAsset* saved = _userConfig.Get()) saved->AddHotspot(hotspot->GameItemID());
  Bump(hotspotNotification);

  // The second question must follow the unlock and the saving above, because it looks for their
  // effect. If career A was next and still is, nothing more happens; if B or none is next now, A
  // was completed and is unlocked, saved and announced below. With no next career beforehand there
  // is nothing to complete.
  if (!careers || !next || careers->GetNextOutfitToUnlock() == next) return;
  UnlockGameItem(next);
  if (NelvaTravelUserConfigAsset* saved = _userConfig.Get()) saved->AddClothes(next->GameItemID());
  if (TagsGameEvent* withdraw = OnRemoveTagsFromDefaultEnabled.Get()) withdraw->Raise(TagList(tagsToRestore));
  Bump(outfitNotification);
}

void GameItemAvailabilityManager::OnItemUnlockedReaction(engine::Ref<GameItem> item) {
  // The cast yields null for a null item as well as for another kind, so one check covers both.
  // Hotspots and careers arriving by this event are ignored; their unlocking belongs to the
  // capture reaction.
  const engine::Ref<ItemGameItem> collectible(dynamic_cast<ItemGameItem*>(item.Get()));
  if (!collectible) return;
  UnlockGameItem(collectible);
  if (NelvaTravelUserConfigAsset* saved = _userConfig.Get()) saved->AddItem(collectible->GameItemID());
  Bump(itemNotification);
}

void GameItemAvailabilityManager::OnItemLockedReaction(engine::Ref<GameItem> item) {
  if (!item) return;
  LockGameItem(item);
  NelvaTravelUserConfigAsset* saved = _userConfig.Get();
  if (!saved) return;
  GameItem* locked = item.Get();
  // The item's kind decides which saved list loses the id. An item of any other kind is still
  // locked above, but nothing is removed from the config.
  if (dynamic_cast<ItemGameItem*>(locked)) {
    saved->RemoveItem(locked->GameItemID());
  } else if (dynamic_cast<HotSpotGameItem*>(locked)) {
    saved->RemoveHotspot(locked->GameItemID());
  } else if (dynamic_cast<OutfitGameItem*>(locked)) {
    saved->RemoveClothes(locked->GameItemID());
  }
}

void GameItemAvailabilityManager::Bump(const engine::Ref<IntAsset>& counter) {
  IntAsset* value = counter.Get();
  if (!value) return;
  // The count changes before the request goes out, so a listener that reads the counter it
  // receives finds the new value: from 2, it sees 3. Without a request event the count still
  // rises.
  value->CurrentValue += 1;
  if (IntAssetGameEvent* request = OnSetNotificationRequest.Get()) request->Raise(counter);
}

}  // namespace nelva
