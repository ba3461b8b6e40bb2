#include "game/shell/guide/ui_item.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/items/travel/environment_game_item.h"
#include "game/shell/guide/item_place_picture.h"

namespace nelva {

void UI_Item::Describe(engine::TypeBuilder<UI_Item>& type) {
  type.Base<UI_GameItem<ItemGameItem>>()
      .Field("m_Background", &UI_Item::m_Background)
      .Field("m_EnvironmentThumbnailItem", &UI_Item::m_EnvironmentThumbnailItem)
      .Field("desaturate", &UI_Item::desaturate)
      .Field("popup", &UI_Item::popup)
      .Field("_soundEvtCaller", &UI_Item::_soundEvtCaller)
      .Method("ShowPopUp", &UI_Item::ShowPopUp)
      .Method("RefreshText", &UI_Item::RefreshText);
}

void UI_Item::SetText() {
  engine::Text* text = m_name->currentText.Get();
  if (text) text->material = Grey();
  if (!GameItemAvailable()) {
    localizationId.clear();
    m_name->SetKey("");
    if (text) text->text = "???";
    return;
  }
  localizationId = gameItem->GetNameKey();
  if (!localizationId.empty()) m_name->SetKey(localizationId);
}

void UI_Item::SetIcon() {
  const engine::Ref<EnvironmentGameItem> environment = gameItem->Environment();
  if (!environment) return;
  LoadReferencedSprite(environment->Icon(), m_Icon);
  m_Icon->material = Grey();
}

void UI_Item::SetThumbnail() {
  UI_GameItem::SetThumbnail();
  // `m_thumbnail` has to be set here, while `m_Background` may be missing.
  m_thumbnail->material = Grey();
  if (m_Background) m_Background->material = Grey();
  ShowItemPlacePicture(*this, m_EnvironmentThumbnailItem);
}

void UI_Item::ShowPopUp() {
  if (!GameItemAvailable() || !popup) return;
  engine::SceneObject* made = engine::Engine::Current().Instantiate(*popup, parentPopUp.Get());
  // A template without this component still appears and sounds, but `Popup()` is then null.
  popupShown_ = made->GetComponent<UI_Popup_GameItemInfo<ItemGameItem>>();
  if (UI_Popup_GameItemInfo<ItemGameItem>* info = popupShown_.Get()) info->Init(gameItem);
  if (SoundEvtCaller* sound = _soundEvtCaller.Get()) sound->SendSoundEvent();
}

void UI_Item::RefreshText() {
  if (!localizationId.empty()) m_name->SetKey(localizationId);
}

}  // namespace nelva
