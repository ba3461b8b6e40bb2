/*
 * Hands a sound event and its own object to a shared request event, so it needs no reference to
 * the sound manager, which listens for such requests.
 */
#include "game/world/sound/sound_evt_caller.h"

#include "engine/content/describe.h"

namespace nelva {

void SoundEvtCaller::Describe(engine::TypeBuilder<SoundEvtCaller>& type) {
  type.Base<engine::Component>()
      .Field("_sendSoundEvent", &SoundEvtCaller::_sendSoundEvent)
      .Field("evt", &SoundEvtCaller::evt)
      .Field("sendOnEnable", &SoundEvtCaller::sendOnEnable)
      .Method("SendSoundEvent", &SoundEvtCaller::SendSoundEvent);
}

// An override has to call this to keep sendOnEnable working, as ParticleSystemSoundEvtCaller does.
void SoundEvtCaller::OnEnabled() {
  if (sendOnEnable) SendSoundEvent();
}

void SoundEvtCaller::SendSoundEvent() {
  if (SendSoundEventGameEvent* send = _sendSoundEvent.Get()) send->Raise(evt, OwnerRef());
}

}  // namespace nelva
