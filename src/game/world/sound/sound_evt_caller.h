#pragma once
// Asks for one sound on its own object: raises the send-sound request with its sound event and its object, on
// `SendSoundEvent` (bindable, for callback lists) and, with `sendOnEnable`, whenever it is enabled. A missing
// request event raises nothing; a missing sound event is raised as none, which the sound manager ignores.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/sound/sound_event.h"
#include "game/foundation/sound/sound_game_events.h"

namespace nelva {

class SoundEvtCaller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SoundEvtCaller>& type);

  void SendSoundEvent();

  engine::Ref<SendSoundEventGameEvent> _sendSoundEvent;
  engine::Ref<SoundEvent> evt;
  bool sendOnEnable = false;

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
