/*
 * Polls a particle effect each frame and sends the inherited sound when it is seen emitting, with
 * checkPS as the latch between OnFrame and the Rearm routine.
 */
#include "game/world/sound/particle_system_sound_evt_caller.h"

#include "engine/content/describe.h"

namespace nelva {

void ParticleSystemSoundEvtCaller::Describe(engine::TypeBuilder<ParticleSystemSoundEvtCaller>& type) {
  type.Base<SoundEvtCaller>()
      .Field("m_ParticleSystem", &ParticleSystemSoundEvtCaller::m_ParticleSystem)
      .Field("checkPS", &ParticleSystemSoundEvtCaller::checkPS);
}

void ParticleSystemSoundEvtCaller::OnEnabled() {
  SoundEvtCaller::OnEnabled();
  checkPS = true;
}

void ParticleSystemSoundEvtCaller::OnFrame() {
  const engine::ParticleEmitter* effect = m_ParticleSystem.Get();
  if (!effect || !checkPS || !effect->IsEmitting()) return;
  // Disarmed before the wait starts, so the following frames of emission send nothing; with a
  // Duration of 2, Rearm arms it again after two seconds.
  checkPS = false;
  SendSoundEvent();
  StartRoutine(Rearm(effect->Duration()));
}

engine::Routine ParticleSystemSoundEvtCaller::Rearm(float seconds) {
  const engine::Seconds wait{seconds};
  co_await wait;
  checkPS = true;
}

}  // namespace nelva
