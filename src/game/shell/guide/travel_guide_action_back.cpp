/*
 * Routes the back key to the innermost open page of the guide. Four signals, heard between
 * OnEnabled and OnDisabled, keep two flags that tell which pages are showing, and
 * ExecutePopUpBackButton reads them to choose between a page's close event and the base action.
 */
#include "game/shell/guide/travel_guide_action_back.h"

#include "engine/content/describe.h"

namespace nelva {

void TravelGuideActionBack::Describe(engine::TypeBuilder<TravelGuideActionBack>& type) {
  type.Base<ActionBackPopUp>()
      .Field("_closeOutfitPopUp", &TravelGuideActionBack::_closeOutfitPopUp)
      .Field("_closeOutfitPopUpEvt", &TravelGuideActionBack::_closeOutfitPopUpEvt)
      .Field("_outfitPopUpOpenEvt", &TravelGuideActionBack::_outfitPopUpOpenEvt)
      .Field("_closeItemPopUp", &TravelGuideActionBack::_closeItemPopUp)
      .Field("_closeItemPopUpEvt", &TravelGuideActionBack::_closeItemPopUpEvt)
      .Field("_itemPopUpOpenEvt", &TravelGuideActionBack::_itemPopUpOpenEvt);
}

void TravelGuideActionBack::OnEnabled() {
  ActionBackPopUp::OnEnabled();
  _outfitPopUpOpenEvt.AddEventListener({this, &TravelGuideActionBack::HandleOutfitPopUpOpen});
  // The handle without "Evt" is the one listened to, as news that the page closed; the "Evt" event
  // is the one raised to ask for the close.
  _closeOutfitPopUp.AddEventListener({this, &TravelGuideActionBack::HandleOutfitPopUpClosed});
  _itemPopUpOpenEvt.AddEventListener({this, &TravelGuideActionBack::HandleItemPopUpOpen});
  _closeItemPopUp.AddEventListener({this, &TravelGuideActionBack::HandleItemPopUpClosed});
}

void TravelGuideActionBack::OnDisabled() {
  _outfitPopUpOpenEvt.RemoveEventListener({this, &TravelGuideActionBack::HandleOutfitPopUpOpen});
  _closeOutfitPopUp.RemoveEventListener({this, &TravelGuideActionBack::HandleOutfitPopUpClosed});
  _itemPopUpOpenEvt.RemoveEventListener({this, &TravelGuideActionBack::HandleItemPopUpOpen});
  _closeItemPopUp.RemoveEventListener({this, &TravelGuideActionBack::HandleItemPopUpClosed});
  ActionBackPopUp::OnDisabled();
}

void TravelGuideActionBack::ExecutePopUpBackButton() {
  // The flag is not cleared here but by the closed signal. With both pages open, the first press
  // asks the outfit page to close, and a press after its signal reaches the item page.
  if (showingOutfitPopUp) {
    if (GameEvent* close = _closeOutfitPopUpEvt.Get()) close->Raise();
  } else if (showingItemPopUp) {
    if (GameEvent* close = _closeItemPopUpEvt.Get()) close->Raise();
  } else {
    ActionBackPopUp::ExecutePopUpBackButton();
  }
}

}  // namespace nelva
