/*
 * Builds the career cards of the guide's tab and afterwards shows or hides the ones it has kept.
 * They are made in list order from three templates: one for unlocked careers, one for the next
 * career and one for the locked careers after it. Cards with a configurator are kept in
 * currentCards, which Init, Unload and ShowOutfitInfo work from.
 */
#include "game/shell/careers/ui_popup_travel_guide_careers_controller.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/items/dressup/ui_career_info.h"

namespace nelva {

void UI_Popup_TravelGuide_CareersController::Describe(engine::TypeBuilder<UI_Popup_TravelGuide_CareersController>& type) {
  type.Base<UI_Popup_TravelGuide_TabController>()
      .Field("closePopUpOutfitInfo", &UI_Popup_TravelGuide_CareersController::closePopUpOutfitInfo)
      .Field("parent", &UI_Popup_TravelGuide_CareersController::parent)
      .Field("popupParent", &UI_Popup_TravelGuide_CareersController::popupParent)
      .Field("_outfitsManager", &UI_Popup_TravelGuide_CareersController::_outfitsManager)
      .Field("_availabilityAsset", &UI_Popup_TravelGuide_CareersController::_availabilityAsset)
      .Field("pre_Career_Next", &UI_Popup_TravelGuide_CareersController::pre_Career_Next)
      .Field("pre_Career", &UI_Popup_TravelGuide_CareersController::pre_Career)
      .Field("pre_Career_Locked", &UI_Popup_TravelGuide_CareersController::pre_Career_Locked)
      .Method("ShowOutfitInfo", &UI_Popup_TravelGuide_CareersController::ShowOutfitInfo);
}

void UI_Popup_TravelGuide_CareersController::Init() {
  // An empty list means that no cards have been kept yet; otherwise a return to the tab reuses
  // them.
  if (currentCards.empty()) {
    StartRoutine(InstantiateAllCards());
    return;
  }
  for (const engine::Ref<UI_Career_Configurator>& card : currentCards) {
    if (card) card->Owner().SetActive(true);
  }
}

engine::Routine UI_Popup_TravelGuide_CareersController::InstantiateAllCards() {
  const OutfitsManager* careers = _outfitsManager.Get();
  if (!careers || careers->Outfits().empty()) co_return;
  const auto& list = careers->Outfits();
  const int count = static_cast<int>(list.size());
  // Only the number of unlocked careers is used, so the list has to hold those careers first, in
  // unlocking order.
  const int unlocked = static_cast<int>(careers->GetUnlockedOutfits().size());
  for (int i = 0; i < unlocked && pre_Career; ++i) InstantiatePreOutfit(*pre_Career, list[i]);
  const int last = unlocked > 0 ? unlocked - 1 : count;
  // With 5 careers and 2 unlocked, last is 1: cards 0 and 1 are unlocked, 2 is the next career,
  // and 3 and 4 are locked. With all 5 unlocked, last is 4, last + 1 reaches the count and nothing
  // is left to make.
  if (last + 1 >= count) co_return;
  if (pre_Career_Next) InstantiatePreOutfit(*pre_Career_Next, list[last + 1]);
  // These cards get a name and a badge but no entry in currentCards, so ShowOutfitInfo does not
  // find them.
  for (int j = last + 2; j < count && pre_Career_Locked; ++j) {
    engine::SceneObject* made = engine::Engine::Current().Instantiate(*pre_Career_Locked, parent.Get());
    made->SetName(list[static_cast<std::size_t>(j)]->Name());
    if (UI_Career_Info* badge = made->GetComponent<UI_Career_Info>()) badge->Init(careers->GetOutfitPackage(j));
  }
  co_await engine::NextFrame{};
}

void UI_Popup_TravelGuide_CareersController::InstantiatePreOutfit(const engine::Template& source,
                                                                  const engine::Ref<OutfitGameItem>& career) {
  engine::SceneObject* made = engine::Engine::Current().Instantiate(source, parent.Get());
  // Named after its career, so that a card can be told from its neighbours.
  made->SetName(career->Name());
  UI_Career_Configurator* card = made->GetComponent<UI_Career_Configurator>();
  if (!card) return;
  card->Init(career, popupParent);
  currentCards.emplace_back(card);
}

void UI_Popup_TravelGuide_CareersController::Unload(engine::Callback<> callback) {
  for (const engine::Ref<UI_Career_Configurator>& card : currentCards) {
    if (card) card->Owner().SetActive(false);
  }
  // Tells an outfit popup still open on the tab to close. The callback comes last, after the cards
  // are hidden, and does not wait for a later frame.
  if (GameEvent* close = closePopUpOutfitInfo.Get()) close->Raise();
  if (callback) callback();
}

void UI_Popup_TravelGuide_CareersController::ShowOutfitInfo(engine::Ref<OutfitGameItem> career) {
  for (const engine::Ref<UI_Career_Configurator>& card : currentCards) {
    if (card && card->CurrentItem() == career) {
      card->ShowPopUp();
      return;
    }
  }
}

}  // namespace nelva
