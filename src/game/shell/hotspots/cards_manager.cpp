/*
 * Turns string events into a page of the card guide and a hotspot popup.
 * `HandleOnBackgroundChosen` stores the page; `ShowPopUp` stores an id and opens the guide, while
 * `HandleOnClickCard` stores an id and goes straight to the popup. Both id paths meet in
 * `OpenDescription`, and the window callback then looks `currentId` up in `m_Config`. The
 * `showPopUp` flag carries the request from the opening to the end of the entry animation.
 */
#include "game/shell/hotspots/cards_manager.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/shell/hotspots/ui_popup_hotspot_info.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void CardsManager::Describe(engine::TypeBuilder<CardsManager>& type) {
  type.Base<engine::Component>()
      .Field("m_Config", &CardsManager::m_Config)
      .Field("m_BackgroundsConfig", &CardsManager::m_BackgroundsConfig)
      .Field("onShowPopUp", &CardsManager::onShowPopUp)
      .Field("onBackgroundChosen", &CardsManager::onBackgroundChosen)
      .Field("onClickCard", &CardsManager::onClickCard)
      .Field("onBackgroundUnloaded", &CardsManager::onBackgroundUnloaded)
      .Field("m_PagingScroll", &CardsManager::m_PagingScroll)
      .Field("soundEvtCaller", &CardsManager::soundEvtCaller)
      .Field("descriptionPopup", &CardsManager::descriptionPopup)
      .Method("ReceiveAnimCallback", &CardsManager::ReceiveAnimCallback)
      .Method("ReceiveOutCallback", &CardsManager::ReceiveOutCallback);
}

void CardsManager::OnWake() {
  onShowPopUp.AddEventListener({this, &CardsManager::ShowPopUp});
  onClickCard.AddEventListener({this, &CardsManager::HandleOnClickCard});
  onBackgroundChosen.AddEventListener({this, &CardsManager::HandleOnBackgroundChosen});
  onBackgroundUnloaded.AddEventListener({this, &CardsManager::HandleOnBackgroundUnloaded});
  // Done after subscribing: the hidden guide must keep hearing its events, since `ShowPopUp` is
  // what activates it again.
  Owner().SetActive(false);
}

void CardsManager::OnDestroyed() {
  onShowPopUp.RemoveEventListener({this, &CardsManager::ShowPopUp});
  onClickCard.RemoveEventListener({this, &CardsManager::HandleOnClickCard});
  onBackgroundChosen.RemoveEventListener({this, &CardsManager::HandleOnBackgroundChosen});
  onBackgroundUnloaded.RemoveEventListener({this, &CardsManager::HandleOnBackgroundUnloaded});
  // A popup request may still be waiting for its window, and its callback must not outlive this
  // object.
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreShow.Remove({this, &CardsManager::HandleInstanceOnOnWindowPreShow});
  }
}

void CardsManager::ShowPopUp(std::string id) {
  // Set before `EnableGuide`, which pages the scroll only when this flag is up.
  showPopUp = true;
  currentId = std::move(id);
  EnableGuide();
}

void CardsManager::EnableGuide() {
  // An open guide is not paged again and makes no second sound.
  if (Owner().ActiveSelf()) return;
  // The first opening starts on the page; later ones page there.
  if (showPopUp && m_PagingScroll && currentPage >= 0) m_PagingScroll->GoToPage(currentPage, !firstTime);
  Owner().SetActive(true);
  if (SoundEvtCaller* sound = soundEvtCaller.Get()) sound->SendSoundEvent();
  // Cleared by any opening, paged or not, so a later `GoToPage` gets true as its second argument.
  firstTime = false;
}

void CardsManager::HandleOnClickCard(std::string id) {
  currentId = std::move(id);
  OpenDescription();
}

void CardsManager::ReceiveAnimCallback() {
  // An entry animation that ends without a request opens nothing. Lowering the flag afterwards
  // gives one popup for one request.
  if (!showPopUp) return;
  showPopUp = false;
  OpenDescription();
}

void CardsManager::OpenDescription() {
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !descriptionPopup) return;
  // Heard before the request, so that a popup shown at once is not missed, and once for any number of requests.
  const engine::Callback<Window*, bool> init{this, &CardsManager::HandleInstanceOnOnWindowPreShow};
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  windows->NavigateTo(descriptionPopup, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void CardsManager::HandleInstanceOnOnWindowPreShow(Window* window, bool /*forward*/) {
  // Other windows pass by and leave the subscription in place.
  if (!window || window->WindowId != descriptionPopup) return;
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreShow.Remove({this, &CardsManager::HandleInstanceOnOnWindowPreShow});
  }
  engine::SceneObject* view = window->ViewObject.Get();
  auto* popup = view ? view->GetComponent<UI_Popup_Hotspot_Info>() : nullptr;
  // `currentId` is read now, not when the request was made: if cards A and B are pressed before
  // the popup comes, it shows B.
  if (popup && m_Config) popup->Init(m_Config->GetHotSpot(currentId));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its payload by value
void CardsManager::HandleOnBackgroundChosen(std::string name) {
  // With a config, index 2 makes the next opening for a hotspot go to page 2. The -1 makes
  // `EnableGuide` skip the paging, so the scroll stays where it was.
  currentPage = m_BackgroundsConfig ? m_BackgroundsConfig->GetIndexOfBackground(name) : -1;
}

void CardConfig::Describe(engine::TypeBuilder<CardConfig>& type) {
  type.Base<engine::Component>()
      .Field("showPopUp", &CardConfig::showPopUp)
      .Field("id", &CardConfig::id)
      .Method("ShowPopUp", &CardConfig::ShowPopUp)
      .Method("SetId", &CardConfig::SetId);
}

// The card knows no manager. It raises its id on the authored event, and what follows depends on
// which handle listens to that event.
void CardConfig::ShowPopUp() {
  engine::Log::Info("Showing popup of: {}", id);
  if (StringGameEvent* show = showPopUp.Get()) show->Raise(id);
}

}  // namespace nelva
