/*
 * Describes the pivot asset, which adds no fields to its identifier base, and the addon item,
 * whose template name, pivot and offsets AddonsHandler reads while attaching.
 */
#include "game/items/characters/addon_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void AddonPivotAsset::Describe(engine::TypeBuilder<AddonPivotAsset>& type) { type.Base<IDAsset>(); }

void AddonGameItem::Describe(engine::TypeBuilder<AddonGameItem>& type) {
  type.Base<GameItem>()
      .Field("_addonTemplate", &AddonGameItem::_addonTemplate)
      .Field("_pivotAsset", &AddonGameItem::_pivotAsset)
      .Field("_posOffset", &AddonGameItem::_posOffset)
      .Field("_rotOffset", &AddonGameItem::_rotOffset);
}

}  // namespace nelva
