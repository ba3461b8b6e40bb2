#pragma once
// The hotspot registry: the catalogue's hotspots, looked up by their identifier text (`HotSpotGameItem::id`). The
// list is filled from the catalogue's group of `_hotspotsType` whenever the asset is loaded, and stays empty when
// the catalogue or the kind is missing or no group has the kind.

#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class GameItemType;
class GameItemsAsset;
class HotSpotGameItem;

class HotSpotsConfig : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<HotSpotsConfig>& type);

  /// The first hotspot whose `id` equals `id` exactly, or null.
  engine::Ref<HotSpotGameItem> GetHotSpot(std::string_view id) const;

  void OnEnabled() override;

  engine::Ref<GameItemsAsset> _gameItems;  ///< authored; not used
  engine::Ref<GameItemType> _hotspotsType;
  engine::Ref<GameItemsAsset> _gameItemsAsset;
  std::vector<engine::Ref<HotSpotGameItem>> hotspots;
};

}  // namespace nelva
