/*
 * Flips one of the sound manager's three stored settings on a click and keeps an animator in step
 * with it. The button holds no copy of the setting: IsOn asks the manager each time, so enabling
 * the button also shows a change made elsewhere. m_Type picks the getter in IsOn and the setter in
 * Store, so a new type needs a case in both switches.
 */
#include "game/world/sound/mute_sound_button.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/world/sound/sound_manager.h"

namespace nelva {

void MuteSoundButton::Describe(engine::TypeBuilder<MuteSoundButton>& type) {
  type.Base<engine::Component>()
      .Field("m_Anim", &MuteSoundButton::m_Anim)
      .Field("muteEvent", &MuteSoundButton::muteEvent)
      .Field("unMuteEvent", &MuteSoundButton::unMuteEvent)
      .Field("m_Manager", &MuteSoundButton::m_Manager)
      .Field("m_Type", &MuteSoundButton::m_Type)
      .Field("triggerOn", &MuteSoundButton::triggerOn)
      .Field("triggerOff", &MuteSoundButton::triggerOff)
      .Method("ClickOnSoundButton", &MuteSoundButton::ClickOnSoundButton);
}

bool MuteSoundButton::IsOn() const {
  const SoundManager* manager = m_Manager.Get();
  if (!manager) return true;
  switch (m_Type) {
    case SoundButtonType::Sfx: return manager->GetSFXAvailability();
    case SoundButtonType::Music: return manager->GetMusicAvailability();
    case SoundButtonType::VO: return manager->GetVOAvailability();
  }
  // Reached when m_Type holds none of the three values: the setting then reads as on, and Store
  // changes nothing.
  return true;
}

void MuteSoundButton::Store(bool on) {
  SoundManager* manager = m_Manager.Get();
  if (!manager) return;
  switch (m_Type) {
    case SoundButtonType::Sfx: manager->SetSFXAvailability(on); break;
    case SoundButtonType::Music: manager->SetMusicAvailability(on); break;
    case SoundButtonType::VO: manager->SetVOAvailability(on); break;
  }
}

void MuteSoundButton::SetTrigger(const std::string& trigger) {
  if (engine::Animator* animator = m_Anim.Get()) animator->SetTrigger(trigger);
}

void MuteSoundButton::OnEnabled() { SetTrigger(IsOn() ? triggerOn : triggerOff); }

// Reads the setting before storing, since both later choices rest on the old value: with `was`
// true it stores off, posts muteEvent and sets triggerOff.
void MuteSoundButton::ClickOnSoundButton() {
  const bool was = IsOn();
  Store(!was);
  SoundManager* manager = m_Manager.Get();
  if (manager && muteEvent && unMuteEvent)
    manager->SendSoundEvent(was ? muteEvent->EventName() : unMuteEvent->EventName(), OwnerRef());
  SetTrigger(was ? triggerOff : triggerOn);
}

}  // namespace nelva
