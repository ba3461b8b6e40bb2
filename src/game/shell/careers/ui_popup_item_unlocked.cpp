/*
 * Fills the item popups from the item they were handed. The first popup shows the name and the
 * pictures; the one derived from it adds the description and the signals that tie it to the guide.
 * Both read gameItem without a check, so an item has to be set before the texts.
 */
#include "game/shell/careers/ui_popup_item_unlocked.h"

#include "engine/content/describe.h"
#include "game/items/travel/environment_game_item.h"
#include "game/shell/guide/item_place_picture.h"

namespace nelva {

void UI_Popup_ItemUnlocked::Describe(engine::TypeBuilder<UI_Popup_ItemUnlocked>& type) {
  type.Base<UI_Popup_GameItemInfo<ItemGameItem>>().Field("m_EnvironmentThumbnailItem",
                                                         &UI_Popup_ItemUnlocked::m_EnvironmentThumbnailItem);
}

void UI_Popup_ItemUnlocked::SetItem(engine::Ref<ItemGameItem> item) {
  if (item) gameItem = item;
}

void UI_Popup_ItemUnlocked::SetText() {
  // An empty key leaves the name text as it was.
  if (const std::string& key = gameItem->GetNameKey(); !key.empty()) m_name->SetKey(key);
}

void UI_Popup_ItemUnlocked::SetThumbnail() {
  UI_GameItem::SetThumbnail();
  ShowItemPlacePicture(*this, m_EnvironmentThumbnailItem);
}

void UI_Popup_Item_Info::Describe(engine::TypeBuilder<UI_Popup_Item_Info>& type) {
  type.Base<UI_Popup_ItemUnlocked>()
      .Field("closePopUpItemInfo", &UI_Popup_Item_Info::closePopUpItemInfo)
      .Field("openPopUpOutfitInfoEvt", &UI_Popup_Item_Info::openPopUpOutfitInfoEvt)
      .Field("m_ItemInfo", &UI_Popup_Item_Info::m_ItemInfo);
}

void UI_Popup_Item_Info::OnWake() {
  closePopUpItemInfo.AddEventListener({this, &UI_Popup_Item_Info::HandleOnClosePopUpItemInfo});
}

void UI_Popup_Item_Info::OnDestroyed() {
  // Takes off the listener added in OnWake, so that a later close signal does not reach a
  // destroyed popup.
  closePopUpItemInfo.RemoveEventListener({this, &UI_Popup_Item_Info::HandleOnClosePopUpItemInfo});
  UI_Popup_ItemUnlocked::OnDestroyed();
}

void UI_Popup_Item_Info::OnEnabled() {
  if (GameEvent* opened = openPopUpOutfitInfoEvt.Get()) opened->Raise();
}

void UI_Popup_Item_Info::HandleOnClosePopUpItemInfo() { Close(); }

void UI_Popup_Item_Info::SetText() {
  // The name is set through the base; the description changes only when there is a key and a text
  // to take it.
  UI_Popup_ItemUnlocked::SetText();
  if (const std::string& key = gameItem->GetDescriptionKey(); !key.empty() && m_ItemInfo) m_ItemInfo->SetKey(key);
}

}  // namespace nelva
