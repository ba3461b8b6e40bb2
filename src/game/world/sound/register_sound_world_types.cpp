/*
 * Makes the sound components, assets and events known to the engine, each under a fixed text name.
 * The names are plain strings, independent of the C++ identifiers: the namespace here is nelva,
 * while the strings begin with NelvaTravel.Sound. Renaming a class therefore leaves its registered
 * name as it was, and a lookup by name depends on the string alone.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/world/sound/day_night_checker.h"
#include "game/world/sound/feed_back.h"
#include "game/world/sound/feed_back_type_game_event.h"
#include "game/world/sound/haptic_wrapper.h"
#include "game/world/sound/hotspots_sound_config.h"
#include "game/world/sound/mute_sound_button.h"
#include "game/world/sound/particle_system_sound_evt_caller.h"
#include "game/world/sound/sound_event_broadcaster.h"
#include "game/world/sound/sound_evt_caller.h"
#include "game/world/sound/sound_manager.h"
#include "game/world/sound/sound_manager_initializer.h"

namespace nelva {

void RegisterSoundWorldTypes() {
  engine::Register<SoundManager>("NelvaTravel.Sound.SoundManager");
  engine::Register<MuteSoundButton>("NelvaTravel.Sound.MuteSoundButton");
  engine::Register<SoundEvtCaller>("NelvaTravel.Sound.SoundEvtCaller");
  engine::Register<ParticleSystemSoundEvtCaller>("NelvaTravel.Sound.ParticleSystemSoundEvtCaller");
  engine::Register<SoundManagerInitializer>("NelvaTravel.Sound.SoundManagerInitializer");
  engine::Register<FeedBack>("NelvaTravel.Sound.FeedBack");
  // Goes through RegisterEventFamily where the other types use engine::Register, so a further game
  // event type should follow this form.
  RegisterEventFamily<FeedBackTypeGameEvent>("NelvaTravel.Sound.FeedBackTypeGameEvent");
  engine::Register<HapticWrapper>("NelvaTravel.Sound.HapticWrapper");
  engine::Register<SoundEventBroadcaster>("NelvaTravel.Sound.SoundEventBroadcaster");
  engine::Register<DayNightChecker>("NelvaTravel.Sound.DayNightChecker");
  engine::Register<HotspotsSoundConfig>("NelvaTravel.Sound.HotspotsSoundConfig");
}

}  // namespace nelva
