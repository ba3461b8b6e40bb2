#pragma once
// Keeps availability and the saved progress in step. At start-up (`Init`, from its start-up item) it forces every
// item named in the saved lists and computes availability once. While enabled it hears three events: a hotspot
// captured in the world (unlock and save it, bump the hotspot counter and, when that capture completed the next
// career, unlock and save the career, withdraw the restore tags from the default enabled tags and bump the career
// counter), an item unlocked, and an item locked again. Every change goes to the availability service and the
// saved progress at once; the manager keeps no state of its own.
//
// It must hear a capture before the careers service does, since that one reads the availability this one
// changes. Both hear the same event, whose raise calls the last registered first: the careers service is an asset
// and subscribes when loaded, before any component, so this one, a component, comes first.
//
// The service, the saved progress and the catalogue are authored; without them nothing is forced or saved. The
// careers service, the three counters, the two request events and the restore tags may be unset.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/tags/tags_game_event.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class NelvaTravelUserConfigAsset;
class OutfitsManager;

class GameItemAvailabilityManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameItemAvailabilityManager>& type);

  /// Forces the saved careers, hotspots and items, in that order, and computes availability.
  void Init();

  template <class T>
  void UnlockGameItem(const engine::Ref<T>& item) {
    ChangeAvailability(item, true);
  }
  template <class T>
  void LockGameItem(const engine::Ref<T>& item) {
    ChangeAvailability(item, false);
  }
  /// Acts only on an item of the catalogue (by asset name, as a T) whose availability differs from `available`.
  template <class T>
  void ChangeAvailability(const engine::Ref<T>& item, bool available) {
    GameItemAvailabilityAsset* service = _gameItemAvailHandler.Get();
    const GameItemsAsset* catalogue = _itemList.Get();
    if (!item || !service || !catalogue || !catalogue->GetGameItem<T>(item->GameItemID())) return;
    const engine::Ref<GameItem> gameItem(item);
    if (service->IsAvailable(gameItem) != available) service->SetGameItemAvailable(gameItem, available);
  }

  void OnCollectibleCapturedReaction(engine::Ref<HotSpotGameItem> hotspot);
  /// Only items of the `ItemGameItem` kind; others are ignored.
  void OnItemUnlockedReaction(engine::Ref<GameItem> item);
  /// Takes the item's name off the saved list of its kind; presets and other kinds are on none.
  void OnItemLockedReaction(engine::Ref<GameItem> item);

  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  GameItemEvtGameEventHandle OnItemUnlocked;                  ///< request: unlock this item
  GameItemEvtGameEventHandle OnItemLocked;                    ///< request: lock this item again
  engine::Ref<IntAssetGameEvent> OnSetNotificationRequest;    ///< raised with a counter after it was increased
  engine::Ref<TagsGameEvent> OnRemoveTagsFromDefaultEnabled;  ///< raised with `tagsToRestore` when a career unlocks
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailHandler;
  engine::Ref<NelvaTravelUserConfigAsset> _userConfig;
  engine::Ref<GameItemsAsset> _itemList;
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<IntAsset> hotspotNotification;  ///< counter of new hotspots
  engine::Ref<IntAsset> outfitNotification;   ///< counter of new careers
  engine::Ref<IntAsset> itemNotification;     ///< counter of new items
  TagAssetList tagsToRestore;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Looks up every saved name and forces the items found; a missing one is reported as a `kind` that does not
  /// exist, and skipped.
  void ForceSaved(const std::vector<std::string>& ids, const char* kind);
  /// Counts one more on `counter` (when set) and asks for the badge to show it, also when nothing new was unlocked.
  void Bump(const engine::Ref<IntAsset>& counter);
};

}  // namespace nelva
