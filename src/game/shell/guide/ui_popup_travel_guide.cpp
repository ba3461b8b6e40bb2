/*
 * Switches between tab controllers and zeroes the counter of the tab being shown. Tabs are asked
 * for by their `idx` field, not by their position in `tabs`. `currentController` is the tab on
 * show and `pendingController_` the one waiting for it to unload; the unload callback moves the
 * second into the first. Storing a zeroed counter is left to whoever listens to
 * `OnSetNotificationRequest`.
 */
#include "game/shell/guide/ui_popup_travel_guide.h"

#include "engine/content/describe.h"

namespace nelva {

void UI_Popup_TravelGuide::TGTab::Describe(engine::TypeBuilder<TGTab>& type) {
  type.Field("type", &TGTab::type)
      .Field("idx", &TGTab::idx)
      .Field("triggerAnim", &TGTab::triggerAnim)
      .Field("m_Controller", &TGTab::m_Controller)
      .Field("notification", &TGTab::notification);
}

void UI_Popup_TravelGuide::Describe(engine::TypeBuilder<UI_Popup_TravelGuide>& type) {
  type.Base<engine::Component>()
      .Field("playVideoAd", &UI_Popup_TravelGuide::playVideoAd)
      .Field("onTravelGuideClosed", &UI_Popup_TravelGuide::onTravelGuideClosed)
      .Field("OnGameStateFinished", &UI_Popup_TravelGuide::OnGameStateFinished)
      .Field("OnSetNotificationRequest", &UI_Popup_TravelGuide::OnSetNotificationRequest)
      .Field("hSnap", &UI_Popup_TravelGuide::hSnap)
      .Field("tabsAnim", &UI_Popup_TravelGuide::tabsAnim)
      .Field("tabs", &UI_Popup_TravelGuide::tabs)
      .Field("initialTabIdx", &UI_Popup_TravelGuide::initialTabIdx)
      .Field("closeButton", &UI_Popup_TravelGuide::closeButton)
      .Method("GoToTab", &UI_Popup_TravelGuide::GoToTab)
      .Method("ChangeTab", &UI_Popup_TravelGuide::ChangeTab)
      .Method("CloseButtonPressed", &UI_Popup_TravelGuide::CloseButtonPressed)
      .Method("SetNotification", &UI_Popup_TravelGuide::SetNotification);
}

void UI_Popup_TravelGuide::OnWake() {
  // Neither the scroll nor the tab animator is touched here. If no tab has this number,
  // `currentController` stays null and the first `GoToTab` has nothing to unload.
  if (const TGTab* first = FindTab(initialTabIdx)) {
    if (UI_Popup_TravelGuide_TabController* controller = first->m_Controller.Get()) controller->Init();
    SetNotification(first->notification);
    currentController = first->m_Controller;
  }
  OnGameStateFinished.AddEventListener({this, &UI_Popup_TravelGuide::CloseOnGameStateFinished});
}

void UI_Popup_TravelGuide::OnDestroyed() {
  if (GameEvent* closed = onTravelGuideClosed.Get()) closed->Raise();
  OnGameStateFinished.RemoveEventListener({this, &UI_Popup_TravelGuide::CloseOnGameStateFinished});
  StopAllRoutines();
}

// The first tab with the number wins. The result points into `tabs`, so it holds only until that
// vector changes.
const UI_Popup_TravelGuide::TGTab* UI_Popup_TravelGuide::FindTab(int tabIdx) const {
  for (const TGTab& tab : tabs) {
    if (tab.idx == tabIdx) return &tab;
  }
  return nullptr;
}

void UI_Popup_TravelGuide::GoToTab(int tabIdx) {
  const TGTab* next = FindTab(tabIdx);
  // The comparison is by controller, not by number, so two tabs that share one count as the same
  // tab.
  if (!next || next->m_Controller == currentController) return;
  if (engine::ui::PagingScroll* scroll = hSnap.Get()) scroll->GoToPage(next->idx);
  ChangeTab(next->triggerAnim);
  if (currentController && next->m_Controller) {
    // Set before `Unload`, since a controller may run the callback inside that call, as the items
    // tab does.
    pendingController_ = next->m_Controller;
    currentController->Unload({this, &UI_Popup_TravelGuide::InitPendingController});
  } else if (next->m_Controller) {
    next->m_Controller->Init();
    currentController = next->m_Controller;
  }
  // Does not wait for the unload: the counter drops as soon as the tab is chosen.
  if (next->notification) SetNotification(next->notification);
}

void UI_Popup_TravelGuide::InitPendingController() {
  const engine::Ref<UI_Popup_TravelGuide_TabController> next = pendingController_;
  // Cleared before `Init`, so a callback that runs twice finds null and does not start the tab
  // again.
  pendingController_ = nullptr;
  if (!next) return;
  next->Init();
  currentController = next;
}

void UI_Popup_TravelGuide::ChangeTab(const std::string& trigger) {
  if (engine::Animator* animator = tabsAnim.Get(); animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void UI_Popup_TravelGuide::CloseOnGameStateFinished(engine::Ref<GameState> /*state*/) {
  if (engine::ui::Button* close = closeButton.Get()) close->Click();
}

void UI_Popup_TravelGuide::CloseButtonPressed() {
  if (GameEvent* advert = playVideoAd.Get()) advert->Raise();
}

engine::Ref<UI_Popup_TravelGuide_TabController> UI_Popup_TravelGuide::GetControllerByType(TGTabsType tabType) const {
  for (const TGTab& tab : tabs) {
    if (tab.type == tabType) return tab.m_Controller;
  }
  return nullptr;
}

void UI_Popup_TravelGuide::SetNotification(engine::Ref<IntAsset> counter) {
  IntAsset* value = counter.Get();
  if (!value) return;
  // Written before the event is raised, because the listener stores the value it reads from the
  // counter: a counter at 3 becomes 0, and 0 is what gets stored.
  value->CurrentValue = 0;
  if (IntAssetGameEvent* request = OnSetNotificationRequest.Get()) request->Raise(counter);
}

}  // namespace nelva
