#pragma once
// The card of one hotspot in the environments tab: its name, its thumbnail (greyed until the hotspot is found),
// the badge of its career and the tutorial tag, and the way to the hotspot's information popup, which only a
// found hotspot opens. Built by its list, which calls `Init`. The popup's view is found as the item-information
// base of this layer, so the popup itself may live in a higher one.
//
// The badge, the tagged component, the tutorial tag and the grey material may be unset and are then skipped; the
// window must be set for the popup to open. The pre-show listener lives from a press until its window shows.

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/callback_list.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tags_component.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/unlock/ui_game_item.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class UI_Hotspot_Configurator : public UI_GameItem<HotSpotGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Hotspot_Configurator>& type);

  engine::Ref<TagsComponent> TutorialHand() const { return tutorialHand; }

  void SetText() override;
  void SetThumbnail() override;
  void OnInitializationFinished() override;
  void ShowPopUp() override;
  /// Pre-show listener: initialises the hotspot popup once its window comes.
  void InitPopup(trelvix::window_manager::Window* window, bool forward);

  engine::CallbackList<> ShowPopUpEvent;
  engine::Ref<TagsComponent> tagged;
  engine::Ref<UI_Career_Info> _careerInfo;
  engine::Ref<trelvix::window_manager::WindowIDAsset> windowIdAsset;
  engine::Ref<TagsComponent> tutorialHand;
  engine::Ref<TagAsset> ftueTag;
  engine::Ref<engine::Material> desaturate;
};

}  // namespace nelva
