/*
 * Picks one of a hotspot's three text keys by the authored `_descKey`. The key comes from the
 * hotspot's own getters, which may fill its cache although `GetKey` is const.
 */
#include "game/items/travel/nv_hotspot_localized_text.h"

#include <array>

#include "engine/content/describe.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

// The numbers must stay equal to those of the enum in the header.
constexpr std::array<engine::EnumName, 3> EnumNames(NVHotspotLocalizedText::DescriptionKey) {
  return {{{"Name", 0}, {"ShortDesc", 1}, {"FullDesc", 2}}};
}

void NVHotspotLocalizedText::Describe(engine::TypeBuilder<NVHotspotLocalizedText>& type) {
  type.Base<NVLocalizedTextBase>()
      .Field("_hotSpotGameItem", &NVHotspotLocalizedText::_hotSpotGameItem)
      .Field("_descKey", &NVHotspotLocalizedText::_descKey);
}

std::string NVHotspotLocalizedText::GetKey() const {
  HotSpotGameItem& hotspot = *_hotSpotGameItem;  // throws, and the engine logs it with the object's path
  switch (_descKey) {
    case DescriptionKey::Name: return hotspot.GetNameKey();
    case DescriptionKey::ShortDesc: return hotspot.GetShortDescriptionKey();
    case DescriptionKey::FullDesc: return hotspot.GetDescriptionKey();
  }
  // Reached only when `_descKey` holds a number outside the three; the key is then empty.
  return {};
}

}  // namespace nelva
