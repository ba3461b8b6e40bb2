/*
 * Registers the two authored fields of a body slot so that content can fill them by name.
 */
#include "game/items/dressing/body_slot_asset.h"

#include "engine/content/describe.h"
#include "game/items/dressing/preset_game_item.h"

namespace nelva {

void BodySlotAsset::Describe(engine::TypeBuilder<BodySlotAsset>& type) {
  type.Base<IDAsset>()
      .Field("bodySlotName", &BodySlotAsset::bodySlotName)
      .Field("_defaultPreset", &BodySlotAsset::_defaultPreset);
}

}  // namespace nelva
