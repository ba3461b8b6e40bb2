/*
 * Builds a career's localisation keys on first use and finds the outfit preset that fits a
 * character. GetOutfit goes through the typed list from Outfits, which is made anew from
 * Unlocked() on each call. The two key getters share Key, each with its own cache and format.
 */
#include "game/items/careers/outfit_game_item.h"

#include "engine/content/describe.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/item_keys.h"

namespace nelva {

void OutfitGameItem::Describe(engine::TypeBuilder<OutfitGameItem>& type) {
  type.Base<GameItemPartialUnlockable>()
      .Field("keyFormatName", &OutfitGameItem::keyFormatName)
      .Field("keyFormatDesc", &OutfitGameItem::keyFormatDesc)
      .Field("cachedKeyFormatName", &OutfitGameItem::cachedKeyFormatName)
      .Field("cachedKeyFormatDesc", &OutfitGameItem::cachedKeyFormatDesc)
      .Field("id", &OutfitGameItem::id)
      .Field("_tags", &OutfitGameItem::_tags)
      .Field("_icon", &OutfitGameItem::_icon)
      .Field("baseColor", &OutfitGameItem::baseColor)
      .Field("_foreground", &OutfitGameItem::_foreground)
      .Field("_background", &OutfitGameItem::_background);
}

void OutfitGameItem::OnEnabled() { cachedKeyFormatDesc.clear(); }

std::string OutfitGameItem::localizationId() const { return item_keys::Upper(id); }

// Only an empty cache is filled, so a later change of id or format has no effect until the cache
// is cleared. For the id "space chef" and the format "LABELTEXT_CAREER_{0}" the key is
// LABELTEXT_CAREER_SPACE_CHEF.
const std::string& OutfitGameItem::Key(std::string& cache, const std::string& format) {
  if (cache.empty()) cache = item_keys::Underscored(item_keys::Format(format, localizationId()));
  return cache;
}

std::vector<engine::Ref<NVPresetGameItem>> OutfitGameItem::Outfits() const {
  std::vector<engine::Ref<NVPresetGameItem>> outfits;
  outfits.reserve(Unlocked().size());
  // The cast gives null for a null entry or another kind of item, so positions still match those
  // of Unlocked().
  for (const engine::Ref<GameItem>& item : Unlocked()) outfits.emplace_back(dynamic_cast<NVPresetGameItem*>(item.Get()));
  return outfits;
}

engine::Ref<NVPresetGameItem> OutfitGameItem::GetOutfit(const engine::Ref<GameItem>& character) const {
  if (!character) return nullptr;
  for (const engine::Ref<NVPresetGameItem>& outfit : Outfits()) {
    if (outfit && outfit->IsAvailableFor(character)) return outfit;
  }
  return nullptr;
}

const std::string& OutfitGameItem::GetNameKey() { return Key(cachedKeyFormatName, keyFormatName); }
const std::string& OutfitGameItem::GetDescriptionKey() { return Key(cachedKeyFormatDesc, keyFormatDesc); }

}  // namespace nelva
