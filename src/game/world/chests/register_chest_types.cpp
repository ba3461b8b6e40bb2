/*
 * Registers the plain chest and its two tutorial variants, each under a literal name that does not
 * follow class renames.
 */
#include "engine/content/describe.h"
#include "game/world/chests/chest.h"
#include "game/world/chests/ftue_chest.h"
#include "game/world/chests/ftue_chest_item_locked.h"

namespace nelva {

void RegisterChestTypes() {
  engine::Register<Chest>("NelvaTravel.AR.Chest");
  engine::Register<FTUEChest>("NelvaTravel.AR.FTUEChest");
  engine::Register<FTUEChestItemLocked>("NelvaTravel.AR.FTUEChestItemLocked");
}

}  // namespace nelva
