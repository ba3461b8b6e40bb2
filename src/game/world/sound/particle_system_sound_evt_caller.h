#pragma once
// A sound caller fired by a particle effect: at the first frame in which the effect emits it sends its sound, then
// stays quiet for the effect's period, so the sound plays once per emission period. Without an effect it never
// sends. Hidden while it stays quiet, it is armed again when shown: the wait ended with the hiding.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/particle_emitter.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {

class ParticleSystemSoundEvtCaller : public SoundEvtCaller {
 public:
  static void Describe(engine::TypeBuilder<ParticleSystemSoundEvtCaller>& type);

  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  bool checkPS = true;  ///< armed: the next frame of emission sends the sound

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  engine::Routine Rearm(float seconds);
};

}  // namespace nelva
