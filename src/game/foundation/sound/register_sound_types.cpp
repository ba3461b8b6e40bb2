/*
 * Registers the sound assets and the sound request events with the content system under fixed
 * names. The two assets use engine::Register, and the three events, which derive from GameEventOf,
 * use RegisterEventFamily.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/register_foundation_types.h"
#include "game/foundation/sound/sound_banks_config.h"
#include "game/foundation/sound/sound_event.h"
#include "game/foundation/sound/sound_game_events.h"

namespace nelva {

void RegisterSoundTypes() {
  engine::Register<SoundEvent>("NelvaTeam.SoundSystem.SoundEvent");
  engine::Register<SoundBanksConfig>("NelvaTeam.SoundSystem.SoundBanksConfig");
  RegisterEventFamily<SendSoundEventGameEvent>("com.ZEK.GameEvents.SendSoundEventGameEvent");
  RegisterEventFamily<StopSoundEventGameEvent>("com.ZEK.GameEvents.StopSoundEventGameEvent");
  RegisterEventFamily<TLPlaySoundGameEvent>("com.ZEK.GameEvents.TLPlaySoundGameEvent");
}

}  // namespace nelva
