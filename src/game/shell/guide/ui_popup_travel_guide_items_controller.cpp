/*
 * Builds the item cards and keeps them in `currentItems`, which also tells `Init` whether there is
 * anything to show again. When it is empty a routine makes and initialises the cards; otherwise
 * they are only reactivated and their names refreshed. `Unload` deactivates them and runs its
 * callback within the same call, so the guide moves on without a wait.
 */
#include "game/shell/guide/ui_popup_travel_guide_items_controller.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void UI_Popup_TravelGuide_ItemsController::Describe(engine::TypeBuilder<UI_Popup_TravelGuide_ItemsController>& type) {
  type.Base<UI_Popup_TravelGuide_TabController>()
      .Field("closePopUpItemInfo", &UI_Popup_TravelGuide_ItemsController::closePopUpItemInfo)
      .Field("_gameItemsAsset", &UI_Popup_TravelGuide_ItemsController::_gameItemsAsset)
      .Field("itemType", &UI_Popup_TravelGuide_ItemsController::itemType)
      .Field("template", &UI_Popup_TravelGuide_ItemsController::template_)
      .Field("parent", &UI_Popup_TravelGuide_ItemsController::parent)
      .Field("parentPopUp", &UI_Popup_TravelGuide_ItemsController::parentPopUp)
      .Method("ShowOutfitInfo", &UI_Popup_TravelGuide_ItemsController::ShowOutfitInfo);
}

void UI_Popup_TravelGuide_ItemsController::Init() {
  // A build that found no items leaves the list empty too, so the next `Init` tries again.
  if (currentItems.empty()) {
    StartRoutine(InstantiateAllItems());
    return;
  }
  for (const engine::Ref<UI_Item>& card : currentItems) {
    if (!card) continue;
    card->Owner().SetActive(true);
    card->RefreshText();
  }
}

engine::Routine UI_Popup_TravelGuide_ItemsController::InstantiateAllItems() {
  if (_gameItemsAsset && template_) {
    if (auto listed = _gameItemsAsset->GetListByType<ItemGameItem>(itemType)) {
      for (const engine::Ref<ItemGameItem>& item : *listed) {
        engine::SceneObject* made = engine::Engine::Current().Instantiate(*template_, parent.Get());
        made->SetName(item->Name());  // told from its neighbours by its item
        if (UI_Item* card = made->GetComponent<UI_Item>()) {
          // Initialised before it is listed, so each card in `currentItems` has been given its
          // item.
          card->Init(item, parentPopUp);
          currentItems.emplace_back(card);
        }
      }
    }
  }
  // The only suspension point comes after the loop, so the cards are all made in one go. It also
  // makes this function a coroutine.
  co_await engine::NextFrame{};
}

void UI_Popup_TravelGuide_ItemsController::Unload(engine::Callback<> callback) {
  for (const engine::Ref<UI_Item>& card : currentItems) {
    if (card) card->Owner().SetActive(false);
  }
  if (GameEvent* close = closePopUpItemInfo.Get()) close->Raise();
  // Comes last because the callback initialises the next tab, which must find these cards already
  // hidden.
  if (callback) callback();
}

void UI_Popup_TravelGuide_ItemsController::ShowOutfitInfo(engine::Ref<GameItem> item) {
  for (const engine::Ref<UI_Item>& card : currentItems) {
    // The card's item is converted to the base reference type to compare it with the argument. An
    // item without a card opens nothing.
    if (card && engine::Ref<GameItem>(card->CurrentItem()) == item) {
      card->ShowPopUp();
      return;
    }
  }
}

}  // namespace nelva
