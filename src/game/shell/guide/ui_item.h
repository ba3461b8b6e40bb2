#pragma once
// The card of one collectible item in the guide's items tab: its name, thumbnail and destination, greyed with
// "???" for a name until the item is found, and the way to the item's information popup, which only a found
// item opens (under the card's popup parent). Built by the items tab, which calls `Init`. The background, the
// destination picture, the grey material, the popup template and the sound may be unset.

#include <string>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/unlock/ui_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {

class UI_Item : public UI_GameItem<ItemGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Item>& type);

  /// The popup opened last, while it lives.
  engine::Ref<UI_Popup_GameItemInfo<ItemGameItem>> Popup() const override { return popupShown_; }
  void SetText() override;
  void SetIcon() override;
  void SetThumbnail() override;
  void ShowPopUp() override;
  /// Asks for the name's text again (the tab shows its cards again).
  void RefreshText();

  engine::Ref<engine::ui::Image> m_Background;
  engine::Ref<engine::ui::Image> m_EnvironmentThumbnailItem;
  engine::Ref<engine::Material> desaturate;
  engine::Ref<engine::Template> popup;
  engine::Ref<SoundEvtCaller> _soundEvtCaller;
  std::string localizationId;  ///< run time: the name key of a found item

 private:
  engine::Ref<engine::Material> Grey() const { return GameItemAvailable() ? nullptr : desaturate; }

  engine::Ref<UI_Popup_GameItemInfo<ItemGameItem>> popupShown_;
};

}  // namespace nelva
