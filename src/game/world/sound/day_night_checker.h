#pragma once
// An ambient sound that belongs to the day or to the night: on each change to its own phase it posts its
// ambient's sound, on its own object, through the sound manager; on a change to the other phase it does nothing.
// The ambient is a sound caller beside it, whose sound event is used. With `ignore` it does not even listen. The
// ambient and the manager may be null, and then nothing is posted.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class SoundEvtCaller;
class SoundManager;

class DayNightChecker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DayNightChecker>& type);

  void OnDayNightChanged(bool isDay);

  BoolGameEventHandle _onDayNightChanged;
  engine::Ref<SoundEvtCaller> m_Ambient;
  bool nocturnal = false;  ///< the sound belongs to the night
  engine::Ref<SoundManager> _soundManager;
  bool ignore = false;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  bool listening_ = false;
};

}  // namespace nelva
