#pragma once
// The guide's items tab: one card for every collectible item of the catalogue, built once per guide view the first
// time the tab is shown (a frame's routine) and shown again afterwards. Unloading hides the cards and closes an
// open item popup. A catalogue without the item kind builds no card.

#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/shell/guide/ui_item.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

class UI_Popup_TravelGuide_ItemsController : public UI_Popup_TravelGuide_TabController {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_ItemsController>& type);

  void Init() override;
  void Unload(engine::Callback<> callback) override;
  /// Opens the information popup of the card that shows `item`.
  void ShowOutfitInfo(engine::Ref<GameItem> item);

  engine::Ref<GameEvent> closePopUpItemInfo;
  engine::Ref<GameItemsAsset> _gameItemsAsset;
  engine::Ref<GameItemType> itemType;
  engine::Ref<engine::Template> template_;  ///< the card; authored as "template"
  engine::Ref<engine::SceneObject> parent;
  engine::Ref<engine::SceneObject> parentPopUp;
  std::vector<engine::Ref<UI_Item>> currentItems;

 private:
  engine::Routine InstantiateAllItems();
};

}  // namespace nelva
