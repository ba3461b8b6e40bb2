/*
 * Copies the hotspots of one kind out of the catalogue when the asset is enabled and answers
 * lookups from that copy.
 */
#include "game/world/objects/hot_spots_config.h"

#include "engine/content/describe.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

void HotSpotsConfig::Describe(engine::TypeBuilder<HotSpotsConfig>& type) {
  type.Base<engine::Asset>()
      .Field("_gameItems", &HotSpotsConfig::_gameItems)
      .Field("_hotspotsType", &HotSpotsConfig::_hotspotsType)
      .Field("_gameItemsAsset", &HotSpotsConfig::_gameItemsAsset)
      .Field("hotspots", &HotSpotsConfig::hotspots);
}

// Scans the list in order, which costs time in proportion to its length, and passes over null
// entries.
engine::Ref<HotSpotGameItem> HotSpotsConfig::GetHotSpot(std::string_view id) const {
  for (const engine::Ref<HotSpotGameItem>& hotspot : hotspots) {
    if (const HotSpotGameItem* live = hotspot.Get(); live && live->id == id) return hotspot;
  }
  return {};
}

void HotSpotsConfig::OnEnabled() {
  // Cleared before the checks, so that enabling the asset again with a missing catalogue or kind
  // leaves no old entries behind.
  hotspots.clear();
  const GameItemsAsset* catalogue = _gameItemsAsset.Get();
  if (!catalogue || !_hotspotsType) return;
  // No result leaves the list empty as cleared above; otherwise the returned list is moved in, not
  // copied.
  if (auto list = catalogue->GetListByType<HotSpotGameItem>(_hotspotsType)) hotspots = std::move(*list);
}

}  // namespace nelva
