/*
 * Fills a career's card through the steps of the generic item card and opens its popup. The lock
 * state from the availability service decides both the thumbnail's material and whether the popup
 * opens. The thumbnail and finishing steps need `gameItem` to be set.
 */
#include "game/items/dressup/ui_career_configurator.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/items/careers/nv_preset_game_item.h"

namespace nelva {

void UI_Career_Configurator::Describe(engine::TypeBuilder<UI_Career_Configurator>& type) {
  type.Base<UI_GameItem<OutfitGameItem>>()
      .Field("defaultOutfit", &UI_Career_Configurator::defaultOutfit)
      .Field("tagged", &UI_Career_Configurator::tagged)
      .Field("_careerInfo", &UI_Career_Configurator::_careerInfo)
      .Field("_nvCharSpawner", &UI_Career_Configurator::_nvCharSpawner)
      .Field("popup", &UI_Career_Configurator::popup)
      .Field("desaturate", &UI_Career_Configurator::desaturate)
      .Method("ShowPopUp", &UI_Career_Configurator::ShowPopUp);
}

void UI_Career_Configurator::OnFirstFrame() {
  if (defaultOutfit) Init(defaultOutfit, nullptr);
}

bool UI_Career_Configurator::GameItemAvailable() const {
  const GameItemAvailabilityAsset* service = _gameItemAvailabilityAsset.Get();
  // A missing service or item counts as locked, so the card is greyed if it can be and the popup
  // stays closed.
  return service && gameItem && service->IsUnlockableUnlocked(*gameItem);
}

engine::Ref<UI_Popup_GameItemInfo<OutfitGameItem>> UI_Career_Configurator::Popup() const { return popupShown_; }

void UI_Career_Configurator::SetThumbnail() {
  // With no outfit for the current character no load starts, but the material below is still
  // updated.
  if (const NVPresetGameItem* outfit = gameItem->GetOutfit(CurrentCharacter()).Get()) {
    LoadReferencedSprite(outfit->Thumbnail(), m_thumbnail);
  }
  // Set in both cases, so that a card shown again after its career is unlocked loses the grey.
  if (desaturate && m_thumbnail) m_thumbnail->material = GameItemAvailable() ? nullptr : desaturate;
}

void UI_Career_Configurator::OnInitializationFinished() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem);
  if (TagsComponent* tags = tagged.Get()) {
    for (const engine::Ref<TagAsset>& tag : gameItem->Tags()) tags->AddTag(tag);
  }
}

void UI_Career_Configurator::ShowPopUp() {
  if (!GameItemAvailable() || !popup) return;
  engine::SceneObject* made = engine::Engine::Current().Instantiate(*popup, parentPopUp.Get());
  // Taken from the copy's root object only; if the component is not there, `Popup` returns null
  // and no career is handed over.
  popupShown_ = made->GetComponent<UI_Popup_GameItemInfo<OutfitGameItem>>();
  if (UI_Popup_GameItemInfo<OutfitGameItem>* info = popupShown_.Get()) info->Init(gameItem);
}

}  // namespace nelva
