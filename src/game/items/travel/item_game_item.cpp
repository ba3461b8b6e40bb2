/*
 * Describes a collectible item's fields and builds its name and description keys on first use,
 * both through `Key` with a cache and a format of their own.
 */
#include "game/items/travel/item_game_item.h"

#include "engine/content/describe.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/item_keys.h"

namespace nelva {

void ItemGameItem::Describe(engine::TypeBuilder<ItemGameItem>& type) {
  type.Base<GameItem>()
      .Field("keyFormatName", &ItemGameItem::keyFormatName)
      .Field("keyFormatDesc", &ItemGameItem::keyFormatDesc)
      .Field("cachedKeyFormatName", &ItemGameItem::cachedKeyFormatName)
      .Field("cachedKeyFormatDesc", &ItemGameItem::cachedKeyFormatDesc)
      .Field("id", &ItemGameItem::id)
      .Field("localizationId", &ItemGameItem::localizationId)
      .Field("thumbnail", &ItemGameItem::thumbnail)
      .Field("environment", &ItemGameItem::environment);
}

const std::string& ItemGameItem::Key(std::string& cache, const std::string& format) {
  // Only the identifier is converted, so the format's own blanks and case survive. "old map"
  // becomes "old_map", then "OLD_MAP", then "LABELTEXT_OLD_MAP_DESCRIPTION". Once filled, the
  // cache ignores later changes to `id`.
  if (cache.empty()) cache = item_keys::Format(format, item_keys::Upper(item_keys::Underscored(id)));
  return cache;
}

const std::string& ItemGameItem::GetNameKey() { return Key(cachedKeyFormatName, keyFormatName); }
const std::string& ItemGameItem::GetDescriptionKey() { return Key(cachedKeyFormatDesc, keyFormatDesc); }

}  // namespace nelva
