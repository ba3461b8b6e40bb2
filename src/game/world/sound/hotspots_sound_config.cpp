/*
 * Answers each voice line request by finding the hotspot's record and picking one field from it.
 * The four getters share Find and differ only in the field they return, and they turn a missing
 * record into a null reference, so callers cannot tell it from a record without that line.
 */
#include "game/world/sound/hotspots_sound_config.h"

#include "engine/content/describe.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

void HotspotsSoundConfig::HotspotSoundConfig::Describe(engine::TypeBuilder<HotspotSoundConfig>& type) {
  type.Field("_hotspot", &HotspotSoundConfig::_hotspot)
      .Field("_nameEvt", &HotspotSoundConfig::_nameEvt)
      .Field("_descriptionEvt", &HotspotSoundConfig::_descriptionEvt)
      .Field("_shortDescriptionEvt", &HotspotSoundConfig::_shortDescriptionEvt)
      .Field("_voSpotted", &HotspotSoundConfig::_voSpotted);
}

void HotspotsSoundConfig::Describe(engine::TypeBuilder<HotspotsSoundConfig>& type) {
  type.Base<engine::Asset>().Field("_config", &HotspotsSoundConfig::_config);
}

// The pointer leads into `_config` and holds only until that list changes; the getters use it at
// once and do not keep it.
const HotspotsSoundConfig::HotspotSoundConfig* HotspotsSoundConfig::Find(engine::Ref<HotSpotGameItem> hotspot) const {
  for (const HotspotSoundConfig& record : _config) {
    // The first match ends the search: with two records for one hotspot, the second is not
    // consulted even if the first lacks the wanted line.
    if (record._hotspot == hotspot) return &record;
  }
  return nullptr;
}

engine::Ref<SoundEvent> HotspotsSoundConfig::GetNameEvt(engine::Ref<HotSpotGameItem> hotspot) const {
  const HotspotSoundConfig* record = Find(hotspot);
  return record ? record->_nameEvt : nullptr;
}

engine::Ref<SoundEvent> HotspotsSoundConfig::GetDescriptionEvt(engine::Ref<HotSpotGameItem> hotspot) const {
  const HotspotSoundConfig* record = Find(hotspot);
  return record ? record->_descriptionEvt : nullptr;
}

engine::Ref<SoundEvent> HotspotsSoundConfig::GetShortDescriptionEvt(engine::Ref<HotSpotGameItem> hotspot) const {
  const HotspotSoundConfig* record = Find(hotspot);
  // There is no fallback to the long description when the short one is unset.
  return record ? record->_shortDescriptionEvt : nullptr;
}

engine::Ref<SoundEvent> HotspotsSoundConfig::GetSpottedEvt(engine::Ref<HotSpotGameItem> hotspot) const {
  const HotspotSoundConfig* record = Find(hotspot);
  return record ? record->_voSpotted : nullptr;
}

}  // namespace nelva
