/*
 * Describes the catalogue reference on the provider, so that types deriving from it can share the
 * one field.
 */
#include "game/items/catalogue/asset_game_items_provider.h"

#include "engine/content/describe.h"
#include "game/items/catalogue/game_items_asset.h"

namespace nelva {

void AssetGameItemsProvider::Describe(engine::TypeBuilder<AssetGameItemsProvider>& type) {
  type.Base<engine::Asset>().Field("_gameItemsAsset", &AssetGameItemsProvider::_gameItemsAsset);
}

}  // namespace nelva
