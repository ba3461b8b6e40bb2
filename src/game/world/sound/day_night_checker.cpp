/*
 * Filters a day and night event down to one phase and forwards a sound request for it. Waking
 * subscribes unless told to ignore, and `listening_` remembers whether that happened, so
 * destruction removes only a listener that was added.
 */
#include "game/world/sound/day_night_checker.h"

#include "engine/content/describe.h"
#include "game/world/sound/sound_evt_caller.h"
#include "game/world/sound/sound_manager.h"

namespace nelva {

void DayNightChecker::Describe(engine::TypeBuilder<DayNightChecker>& type) {
  type.Base<engine::Component>()
      .Field("_onDayNightChanged", &DayNightChecker::_onDayNightChanged)
      .Field("m_Ambient", &DayNightChecker::m_Ambient)
      .Field("nocturnal", &DayNightChecker::nocturnal)
      .Field("_soundManager", &DayNightChecker::_soundManager)
      .Field("ignore", &DayNightChecker::ignore)
      .Method("OnDayNightChanged", &DayNightChecker::OnDayNightChanged);
}

void DayNightChecker::OnWake() {
  // Read only at waking: changing `ignore` later neither starts nor stops the listening.
  if (ignore) return;
  _onDayNightChanged.AddEventListener({this, &DayNightChecker::OnDayNightChanged});
  listening_ = true;
}

void DayNightChecker::OnDestroyed() {
  if (listening_) _onDayNightChanged.RemoveEventListener({this, &DayNightChecker::OnDayNightChanged});
  listening_ = false;
}

void DayNightChecker::OnDayNightChanged(bool isDay) {
  // Equal values mean the other phase: day (true) with a nocturnal sound (true) returns, while
  // night (false) with the same sound goes on.
  if (isDay == nocturnal) return;
  const SoundEvtCaller* ambient = m_Ambient.Get();
  SoundManager* manager = _soundManager.Get();
  if (ambient && ambient->evt && manager) manager->SendSoundEvent(ambient->evt->EventName(), OwnerRef());
}

}  // namespace nelva
