/*
 * Declares three independent components that share no state and do nothing when the reference they
 * work through is not set. The avatar setter is driven by an event, the fitter setter by waking,
 * and the haptic caller by whoever calls its methods.
 */
#pragma once
// Small components of views: an aspect-ratio fitter set to the screen's proportions, the current character's
// name and picture, and haptic feedback for controls.

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/careers/character_config.h"
#include "game/world/sound/haptic_wrapper.h"

namespace nelva {

class UI_AspectRatioFitterSetter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_AspectRatioFitterSetter>& type) {
    type.Base<engine::Component>().Field("m_Fitter", &UI_AspectRatioFitterSetter::m_Fitter);
  }

  engine::Ref<engine::ui::AspectRatioFitter> m_Fitter;

 protected:
  void OnWake() override;
};

class UI_AvatarSetter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_AvatarSetter>& type);

  // Reads the configuration afresh on each call. It is also published in `Describe`, so it can be
  // run by name as well as by the event.
  void SetAvatar();

  // Brings no configuration with it, as its handler takes no argument: `currentCharacterConfig`
  // must already hold the new values when the event is raised.
  GameEventHandle OnCharacterConfigChanged;
  engine::Ref<CharacterConfig> currentCharacterConfig;
  engine::Ref<engine::Text> characterName;   ///< optional
  engine::Ref<engine::ui::Image> thumbnail;  ///< optional

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

class FeedBackMultiCaller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FeedBackMultiCaller>& type);

  // The strength is fixed in each method, so none of the three needs an argument when called by
  // its published name.
  void LightFeedBackCaller() { Activate(FeedBack::FeedBackType::LightImpact); }
  void MediumFeedBackCaller() { Activate(FeedBack::FeedBackType::MediumImpact); }
  void HeavyFeedBackCaller() { Activate(FeedBack::FeedBackType::HeavyImpact); }

  engine::Ref<HapticWrapper> _haptic;

 private:
  void Activate(FeedBack::FeedBackType type) {
    // Without a wrapper a call passes silently, so a control works the same with no haptics set.
    if (_haptic) _haptic->ActivateHaptic(type);
  }
};

}  // namespace nelva
