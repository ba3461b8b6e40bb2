/*
 * Describes a group of sound banks to content by binding its two fields to their names.
 */
#include "game/foundation/sound/sound_banks_config.h"

#include "engine/content/describe.h"

namespace nelva {

void SoundBanksConfig::Describe(engine::TypeBuilder<SoundBanksConfig>& type) {
  type.Base<engine::Asset>().Field("id", &SoundBanksConfig::id).Field("soundbanks", &SoundBanksConfig::soundbanks);
}

}  // namespace nelva
