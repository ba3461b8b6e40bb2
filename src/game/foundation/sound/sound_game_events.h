#pragma once
// The requests that reach the sound manager: play a sound on a scene object (which gives the sound its position),
// stop a sound, and play a sound on the manager's timeline sound object. Either argument may be null.

#include <array>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/sound/sound_event.h"

namespace nelva {

class SendSoundEventGameEvent
    : public GameEventOf<SendSoundEventGameEvent, engine::Ref<SoundEvent>, engine::Ref<engine::SceneObject>> {
 public:
  static constexpr std::array kLabels{"evt", "obj"};
};
NELVA_EVENT_COMPANIONS(SendSoundEventGameEvent)

class StopSoundEventGameEvent : public GameEventOf<StopSoundEventGameEvent, engine::Ref<SoundEvent>> {
 public:
  static constexpr std::array kLabels{"evt"};
};
NELVA_EVENT_COMPANIONS(StopSoundEventGameEvent)

class TLPlaySoundGameEvent : public GameEventOf<TLPlaySoundGameEvent, engine::Ref<SoundEvent>> {
 public:
  static constexpr std::array kLabels{"sndEvt"};
};
NELVA_EVENT_COMPANIONS(TLPlaySoundGameEvent)

}  // namespace nelva
