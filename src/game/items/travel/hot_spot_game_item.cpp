/*
 * Describes a hotspot's fields and builds its three text keys on demand. The three getters share
 * `Key`, each passing its own cache and format, and an empty cache is the sign to build. Emptying
 * a cache is therefore all it takes to have a key made again.
 */
#include "game/items/travel/hot_spot_game_item.h"

#include "engine/content/describe.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/item_keys.h"

namespace nelva {

void HotSpotGameItem::Describe(engine::TypeBuilder<HotSpotGameItem>& type) {
  type.Base<GameItem>()
      .Field("keyFormatName", &HotSpotGameItem::keyFormatName)
      .Field("keyFormatDesc", &HotSpotGameItem::keyFormatDesc)
      .Field("keyFormatShortDesc", &HotSpotGameItem::keyFormatShortDesc)
      .Field("cachedKeyFormatName", &HotSpotGameItem::cachedKeyFormatName)
      .Field("cachedKeyFormatDesc", &HotSpotGameItem::cachedKeyFormatDesc)
      .Field("cachedKeyFormatShortDesc", &HotSpotGameItem::cachedKeyFormatShortDesc)
      .Field("id", &HotSpotGameItem::id)
      .Field("imagePath", &HotSpotGameItem::imagePath)
      .Field("_tags", &HotSpotGameItem::_tags)
      .Field("_thumbnail", &HotSpotGameItem::_thumbnail)
      .Field("_outfitGameItem", &HotSpotGameItem::_outfitGameItem)
      .Field("_environmentGameItem", &HotSpotGameItem::_environmentGameItem);
}

void HotSpotGameItem::OnEnabled() {
  // The getters return references to these strings, so a reference kept from before reads as empty
  // until its getter is called again.
  cachedKeyFormatDesc.clear();
  cachedKeyFormatShortDesc.clear();
}

std::string HotSpotGameItem::localizationId() const { return item_keys::Upper(id); }

const std::string& HotSpotGameItem::Key(std::string& cache, const std::string& format) {
  // Underscores come last and cover the whole key, so blanks in the format are replaced too: "red
  // fox" becomes "RED FOX", then "LABELTEXT_RED FOX_INFO", then "LABELTEXT_RED_FOX_INFO".
  if (cache.empty()) cache = item_keys::Underscored(item_keys::Format(format, localizationId()));
  return cache;
}

const std::string& HotSpotGameItem::GetNameKey() { return Key(cachedKeyFormatName, keyFormatName); }
const std::string& HotSpotGameItem::GetShortDescriptionKey() { return Key(cachedKeyFormatShortDesc, keyFormatShortDesc); }
const std::string& HotSpotGameItem::GetDescriptionKey() { return Key(cachedKeyFormatDesc, keyFormatDesc); }

}  // namespace nelva
