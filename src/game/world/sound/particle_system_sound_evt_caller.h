#pragma once
// A sound caller fired by a particle effect: at the first frame in which the effect emits it sends its sound, then
// stays quiet for the effect's duration, so the sound plays once per emission period. The engine has no particle
// system yet: `ParticleEmission` is the little that this needs of one, for a particle system (or any effect that
// emits in periods) to derive from. Without an effect it never sends.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {

/// What a sound caller reads of a particle effect.
class ParticleEmission : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ParticleEmission>& type) { type.Base<engine::Component>(); }

  virtual bool IsEmitting() const = 0;
  /// The length of one emission period, in seconds.
  virtual float Duration() const = 0;
};

class ParticleSystemSoundEvtCaller : public SoundEvtCaller {
 public:
  static void Describe(engine::TypeBuilder<ParticleSystemSoundEvtCaller>& type);

  engine::Ref<ParticleEmission> m_ParticleSystem;
  bool checkPS = true;  ///< armed: the next frame of emission sends the sound

 protected:
  void OnFrame() override;

 private:
  engine::Routine Rearm(float seconds);
};

}  // namespace nelva
