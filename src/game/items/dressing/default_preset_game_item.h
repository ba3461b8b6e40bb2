#pragma once
// Which preset fills a set of body slots when nothing else occupies them. The dressing takes, for each empty slot,
// the first default item of the catalogue that names the slot.

#include <vector>

#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/preset_game_item.h"

namespace nelva {

class DefaultPresetGameItem : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<DefaultPresetGameItem>& type);

  const std::vector<engine::Ref<BodySlotAsset>>& Slots() const { return _slots; }
  engine::Ref<PresetGameItem> DefaultPreset() const { return _defaultGameItem; }

  std::vector<engine::Ref<BodySlotAsset>> _slots;
  engine::Ref<PresetGameItem> _defaultGameItem;  ///< authored
};

}  // namespace nelva
