/*
 * Writes a configured availability to the chest's item when the chest wakes with its tutorial step
 * unfinished.
 */
#include "game/world/chests/ftue_chest_item_locked.h"

#include "engine/content/describe.h"
#include "game/items/availability/game_item_availability_asset.h"

namespace nelva {

void FTUEChestItemLocked::Describe(engine::TypeBuilder<FTUEChestItemLocked>& type) {
  type.Base<FTUEChest>().Field("availableBeforeFtue", &FTUEChestItemLocked::availableBeforeFtue);
}

// Called from FTUEChest::OnWake; it replaces the base version without calling it, so the base's
// log line is not written.
void FTUEChestItemLocked::OnFtueActivated() {
  if (GameItemAvailabilityAsset* service = _availabilityAsset.Get(); service && _gameItem) {
    service->SetGameItemAvailable(_gameItem, availableBeforeFtue);
  }
}

}  // namespace nelva
