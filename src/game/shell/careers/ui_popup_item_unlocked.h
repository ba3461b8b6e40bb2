#pragma once
// The item popups: `UI_Popup_ItemUnlocked`, the window shown when a chest gives an item, with the item's name and
// picture; and `UI_Popup_Item_Info`, the information popup of an item card inside the guide, which adds the
// description, announces itself when enabled (the guide's back key then closes it first) and plays its exit when
// asked to close. An empty item handed over keeps the one shown. The destination picture and the texts may be
// unset.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"

namespace nelva {

class UI_Popup_ItemUnlocked : public UI_Popup_GameItemInfo<ItemGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_ItemUnlocked>& type);

  void SetItem(engine::Ref<ItemGameItem> item) override;
  void SetText() override;
  void SetIcon() override {}
  void SetThumbnail() override;

  engine::Ref<engine::ui::Image> m_EnvironmentThumbnailItem;
};

class UI_Popup_Item_Info : public UI_Popup_ItemUnlocked {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Item_Info>& type);

  void SetText() override;
  void HandleOnClosePopUpItemInfo();

  GameEventHandle closePopUpItemInfo;
  engine::Ref<GameEvent> openPopUpOutfitInfoEvt;  ///< the item-popup-opened signal
  engine::Ref<NVLocalizedText> m_ItemInfo;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
};

}  // namespace nelva
