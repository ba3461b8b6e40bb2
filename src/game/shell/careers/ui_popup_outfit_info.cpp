/*
 * Extends the new-career popup with a description and the signals that tie it to the guide. The
 * name text has another use here: it shows the current character, not the career. The description
 * is read from gameItem without a check, so a career must be set first.
 */
#include "game/shell/careers/ui_popup_outfit_info.h"

#include "engine/content/describe.h"

namespace nelva {

void UI_Popup_Outfit_Info::Describe(engine::TypeBuilder<UI_Popup_Outfit_Info>& type) {
  type.Base<UI_Popup_New_Career>()
      .Field("closePopUpOutfitInfo", &UI_Popup_Outfit_Info::closePopUpOutfitInfo)
      .Field("openPopUpOutfitInfoEvt", &UI_Popup_Outfit_Info::openPopUpOutfitInfoEvt)
      .Field("m_CareerInfoText", &UI_Popup_Outfit_Info::m_CareerInfoText);
}

void UI_Popup_Outfit_Info::OnWake() {
  closePopUpOutfitInfo.AddEventListener({this, &UI_Popup_Outfit_Info::HandleOnClosePopUpOutfitInfo});
}

void UI_Popup_Outfit_Info::OnDestroyed() {
  closePopUpOutfitInfo.RemoveEventListener({this, &UI_Popup_Outfit_Info::HandleOnClosePopUpOutfitInfo});
  UI_Popup_New_Career::OnDestroyed();
}

void UI_Popup_Outfit_Info::OnEnabled() {
  if (GameEvent* opened = openPopUpOutfitInfoEvt.Get()) opened->Raise();
}

void UI_Popup_Outfit_Info::SetItem(engine::Ref<OutfitGameItem> career) {
  if (career) gameItem = career;
}

void UI_Popup_Outfit_Info::SetText() {
  if (const std::string& key = gameItem->GetDescriptionKey(); !key.empty() && m_CareerInfoText) m_CareerInfoText->SetKey(key);
  // The character's name is written straight into the text component, without a key; with no
  // character the text is emptied.
  const GameItem* character = CurrentCharacter().Get();
  if (engine::Text* text = m_name->currentText.Get()) text->text = character ? character->Name() : "";
}

}  // namespace nelva
