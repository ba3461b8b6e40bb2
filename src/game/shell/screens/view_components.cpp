/*
 * Fills views from the screen's size and from the current character's configuration. The fitter is
 * set once on waking, while the avatar is written on enabling and again at each change event until
 * it is disabled.
 */
#include "game/shell/screens/view_components.h"

#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace nelva {

void UI_AspectRatioFitterSetter::OnWake() {
  const engine::Screen& screen = engine::Screen::Of(engine::Engine::Current());
  // The height is tested before the division. The casts keep the fraction: 1920 by 1080 gives
  // about 1.78, where whole numbers would give 1.
  if (m_Fitter && screen.height > 0) m_Fitter->aspectRatio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

void UI_AvatarSetter::Describe(engine::TypeBuilder<UI_AvatarSetter>& type) {
  type.Base<engine::Component>()
      .Field("OnCharacterConfigChanged", &UI_AvatarSetter::OnCharacterConfigChanged)
      .Field("currentCharacterConfig", &UI_AvatarSetter::currentCharacterConfig)
      .Field("characterName", &UI_AvatarSetter::characterName)
      .Field("thumbnail", &UI_AvatarSetter::thumbnail)
      .Method("SetAvatar", &UI_AvatarSetter::SetAvatar);
}

void UI_AvatarSetter::OnEnabled() {
  OnCharacterConfigChanged.AddEventListener({this, &UI_AvatarSetter::SetAvatar});
  // The event tells only of later changes, so the present configuration is shown right away;
  // otherwise the view would keep its old content until the next change.
  SetAvatar();
}

void UI_AvatarSetter::OnDisabled() { OnCharacterConfigChanged.RemoveEventListener({this, &UI_AvatarSetter::SetAvatar}); }

void UI_AvatarSetter::SetAvatar() {
  // Without a configuration the name and picture stay as they are.
  if (!currentCharacterConfig) return;
  if (characterName) characterName->text = currentCharacterConfig->CharacterName();
  if (thumbnail) thumbnail->sprite = currentCharacterConfig->Thumbnail();
}

void FeedBackMultiCaller::Describe(engine::TypeBuilder<FeedBackMultiCaller>& type) {
  type.Base<engine::Component>()
      .Field("_haptic", &FeedBackMultiCaller::_haptic)
      .Method("LightFeedBackCaller", &FeedBackMultiCaller::LightFeedBackCaller)
      .Method("MediumFeedBackCaller", &FeedBackMultiCaller::MediumFeedBackCaller)
      .Method("HeavyFeedBackCaller", &FeedBackMultiCaller::HeavyFeedBackCaller);
}

}  // namespace nelva
