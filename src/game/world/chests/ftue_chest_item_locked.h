#pragma once
// A tutorial chest that sets its item's availability when its step starts it: to `availableBeforeFtue`, so that
// the tutorial can offer an item that the player then finds in it (false) or show it found already (true).
// Without the availability service or an item nothing is set.

#include "game/world/chests/ftue_chest.h"

namespace nelva {

class FTUEChestItemLocked : public FTUEChest {
 public:
  static void Describe(engine::TypeBuilder<FTUEChestItemLocked>& type);

  void OnFtueActivated() override;

  bool availableBeforeFtue = false;
};

}  // namespace nelva
