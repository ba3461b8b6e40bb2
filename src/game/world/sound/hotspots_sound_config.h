#pragma once
// The voice lines of each hotspot: its name, its long and short description and the line said when it is spotted.
// Read by the hotspot popups. Lookups take the first record of the hotspot and answer null when there is none
// (or when the record leaves that line out). Owned by the engine like every asset.

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/foundation/sound/sound_event.h"

namespace nelva {

class HotSpotGameItem;

class HotspotsSoundConfig : public engine::Asset {
 public:
  struct HotspotSoundConfig {
    static void Describe(engine::TypeBuilder<HotspotSoundConfig>& type);

    engine::Ref<HotSpotGameItem> _hotspot;
    engine::Ref<SoundEvent> _nameEvt;
    engine::Ref<SoundEvent> _descriptionEvt;
    engine::Ref<SoundEvent> _shortDescriptionEvt;
    engine::Ref<SoundEvent> _voSpotted;
  };

  static void Describe(engine::TypeBuilder<HotspotsSoundConfig>& type);

  engine::Ref<SoundEvent> GetNameEvt(engine::Ref<HotSpotGameItem> hotspot) const;
  engine::Ref<SoundEvent> GetDescriptionEvt(engine::Ref<HotSpotGameItem> hotspot) const;
  engine::Ref<SoundEvent> GetShortDescriptionEvt(engine::Ref<HotSpotGameItem> hotspot) const;
  engine::Ref<SoundEvent> GetSpottedEvt(engine::Ref<HotSpotGameItem> hotspot) const;

  std::vector<HotspotSoundConfig> _config;

 private:
  const HotspotSoundConfig* Find(engine::Ref<HotSpotGameItem> hotspot) const;
};

}  // namespace nelva
