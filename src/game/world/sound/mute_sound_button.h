#pragma once
// A button of the settings screen that switches one sound setting (effects, music or voice). A click stores the
// opposite setting, posts the sound engine's mute or unmute event on the button's object (the events do the
// muting; the stored setting is what the next start reads) and shows the new setting through the animator's on
// and off triggers, which are also set whenever the button is enabled. Without a manager the setting reads as on
// and nothing is stored or posted; the animator and the two events may be null (with either event missing nothing
// is posted).

#include <array>
#include <string>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/sound/sound_event.h"

namespace engine {
class Animator;
}

namespace nelva {

class SoundManager;

class MuteSoundButton : public engine::Component {
 public:
  enum class SoundButtonType { Sfx = 0, Music = 1, VO = 2 };

  static void Describe(engine::TypeBuilder<MuteSoundButton>& type);

  void ClickOnSoundButton();

  engine::Ref<engine::Animator> m_Anim;
  engine::Ref<SoundEvent> muteEvent;
  engine::Ref<SoundEvent> unMuteEvent;
  engine::Ref<SoundManager> m_Manager;
  SoundButtonType m_Type = SoundButtonType::Sfx;
  std::string triggerOn = "On";
  std::string triggerOff = "Off";

 protected:
  void OnEnabled() override;

 private:
  bool IsOn() const;
  void Store(bool on);
  void SetTrigger(const std::string& trigger);
};

constexpr std::array<engine::EnumName, 3> EnumNames(MuteSoundButton::SoundButtonType) {
  return {{{"Sfx", 0}, {"Music", 1}, {"VO", 2}}};
}

}  // namespace nelva
