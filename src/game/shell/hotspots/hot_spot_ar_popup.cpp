/*
 * Shows one hotspot at a time and changes to another by way of the exit animation. `Init` fills a
 * hidden popup at once; a visible one is sent out first, and a routine hands the new hotspot to
 * the base class after a wait. The overridden hooks then set the item, texts and badge, and show
 * or hide the popup. `showed`, `initialized` and `waitingInit_` tell `Init` which path to take.
 * `ShowMoreInfo` is a separate path that passes the same hotspot to the full popup.
 */
#include "game/shell/hotspots/hot_spot_ar_popup.h"

#include "engine/content/describe.h"
#include "game/items/travel/environment_game_item.h"
#include "game/shell/environments/ui_popup_travel_guide_enviroments_controller.h"
#include "game/shell/guide/ui_popup_travel_guide.h"
#include "game/shell/hotspots/hot_spots_manager.h"
#include "game/shell/hotspots/ui_popup_hotspot_info.h"
#include "game/shell/shown_popup.h"
#include "game/windows/popup_window.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void HotSpotArPopUp::Describe(engine::TypeBuilder<HotSpotArPopUp>& type) {
  type.Base<UI_Popup_GameItemInfo<HotSpotGameItem>>()
      .Field("m_Description", &HotSpotArPopUp::m_Description)
      .Field("m_Manager", &HotSpotArPopUp::m_Manager)
      .Field("_careerInfo", &HotSpotArPopUp::_careerInfo)
      .Field("hostpotDescriptionPopup", &HotSpotArPopUp::hostpotDescriptionPopup)
      .Field("_soundEvtCaller", &HotSpotArPopUp::_soundEvtCaller)
      .Field("_soundConfig", &HotSpotArPopUp::_soundConfig)
      .Field("_sendSoundEvent", &HotSpotArPopUp::_sendSoundEvent)
      .Field("_stopEvt", &HotSpotArPopUp::_stopEvt)
      .Field("timeToWaitOutAnimToBeEnded", &HotSpotArPopUp::timeToWaitOutAnimToBeEnded)
      .Method("ShowMoreInfo", &HotSpotArPopUp::ShowMoreInfo)
      .Method("DoOutCallback", &HotSpotArPopUp::DoOutCallback)
      .Method("Reset", &HotSpotArPopUp::Reset)
      .Method("HidePopup", &HotSpotArPopUp::HidePopup);
}

void HotSpotArPopUp::OnWake() {
  if (HotSpotsManager* manager = m_Manager.Get()) {
    manager->CurrentPopup(engine::Ref<HotSpotArPopUp>(this));
    Init(manager->CurrentHotspot());
  }
  // From here on a change of hotspot waits for `timeToWaitOutAnimToBeEnded`; until then the
  // routine goes on at the next frame.
  waitMade_ = true;
}

void HotSpotArPopUp::OnDestroyed() {
  // A newer popup may have registered meanwhile; only this one's registration goes.
  if (HotSpotsManager* manager = m_Manager.Get(); manager && manager->CurrentPopup().Get() == this) {
    manager->CurrentPopup(nullptr);
  }
  // `InitPopup` may still be waiting for the full popup and would otherwise be called on a
  // destroyed object.
  if (WindowManager* windows = WindowManager::Instance().Get())
    windows->OnWindowPreShow.Remove({this, &HotSpotArPopUp::InitPopup});
  initialized = false;
  StopLine();
  UI_Popup_GameItemInfo::OnDestroyed();
}

void HotSpotArPopUp::Init(engine::Ref<HotSpotGameItem> hotspot) {
  // The newest hotspot wins: one still waiting for the exit to end is never shown.
  if (waitingInit_) {
    StopRoutine(waitingInit_);
    waitingInit_ = {};
  }
  // A hotspot that is already loaded is not filled in again, only shown if hidden. With A on show,
  // `Init(B)` hides the popup and starts the wait; `Init(A)` during that wait cancels B, finds A
  // still in `gameItem` and shows it again.
  if (hotspot && hotspot == gameItem && initialized) {
    if (!showed) OnInitializationFinished();
    return;
  }
  // Read before `HidePopup` clears `showed`. True lets `DoOutCallback` show the popup again.
  callback = showed;
  if (!showed) {
    UI_Popup_GameItemInfo::Init(hotspot);
    return;
  }
  // Comes before the new hotspot is set, because `StopLine` needs `_shortDescriptionEvt` to name
  // the old hotspot's sound still.
  HidePopup();
  waitingInit_ = StartRoutine(FinishInitializationOnAnimationFinished(hotspot));
}

engine::Routine HotSpotArPopUp::FinishInitializationOnAnimationFinished(engine::Ref<HotSpotGameItem> hotspot) {
  // Without the wait (the full popup makes none) the next frame goes on.
  if (waitMade_) {
    co_await engine::Seconds{timeToWaitOutAnimToBeEnded};
  } else {
    co_await engine::NextFrame{};
  }
  // Cleared before the base call: this routine has done its waiting, and a later `Init` must not
  // try to stop it.
  waitingInit_ = {};
  UI_Popup_GameItemInfo::Init(hotspot);
}

void HotSpotArPopUp::SetItem(engine::Ref<HotSpotGameItem> hotspot) {
  gameItem = hotspot;
  if (hotspot && _soundConfig) _shortDescriptionEvt = _soundConfig->GetShortDescriptionEvt(hotspot);
  // Lets `Init` recognise this hotspot when it is asked for again.
  initialized = true;
}

void HotSpotArPopUp::SetText() {
  // An empty key leaves the text as it is. `m_name` has to be set here, while `m_Description` may
  // be missing.
  if (const std::string& key = gameItem->GetNameKey(); !key.empty()) m_name->SetKey(key);
  if (const std::string& key = gameItem->GetShortDescriptionKey(); !key.empty() && m_Description) m_Description->SetKey(key);
}

void HotSpotArPopUp::SetIcon() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem->OutfitGameItem());
}

void HotSpotArPopUp::OnInitializationFinished() { ShowPopup(); }

void HotSpotArPopUp::OnInitializationAborted() { HidePopup(); }

void HotSpotArPopUp::SetAnimator() {
  engine::Animator* animator = m_Animator.Get();
  if (!animator) return;
  animator->SetEnabled(true);
  // Triggers left from an earlier show or hide are dropped, so that they do not fire once the
  // animator runs again.
  animator->ResetTrigger(triggerIn);
  animator->ResetTrigger(triggerOut);
}

void HotSpotArPopUp::ShowPopup() {
  Owner().SetActive(true);
  showed = true;
  if (SoundEvtCaller* sound = _soundEvtCaller.Get()) sound->SendSoundEvent();
  Send(_shortDescriptionEvt);
}

void HotSpotArPopUp::HidePopup() {
  // The object stays active so that the exit animation can play; `Reset` is what deactivates it.
  SetTriggerOut();
  showed = false;
  StopLine();
}

void HotSpotArPopUp::DoOutCallback() {
  // An exit that was a plain hide has the flag down, and the popup stays away. Clearing it brings
  // the popup back once for each change.
  if (!callback) return;
  callback = false;
  ShowPopup();
}

void HotSpotArPopUp::Reset() {
  // Makes the next `Init` a full one, even for the hotspot that is still in `gameItem`.
  initialized = false;
  showed = false;
  Owner().SetActive(false);
}

void HotSpotArPopUp::Send(const engine::Ref<SoundEvent>& evt) {
  if (SendSoundEventGameEvent* send = _sendSoundEvent.Get(); send && evt) send->Raise(evt, OwnerRef());
}

void HotSpotArPopUp::StopLine() {
  if (StopSoundEventGameEvent* stop = _stopEvt.Get(); stop && _shortDescriptionEvt) stop->Raise(_shortDescriptionEvt);
}

void HotSpotArPopUp::ShowMoreInfo() {
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !hostpotDescriptionPopup) return;
  // A full popup that shows already takes the hotspot at once: no window will come to hear.
  if (Window* open = ShownPopup(*windows, hostpotDescriptionPopup)) {
    // The true only fills the signature; `InitPopup` ignores it.
    InitPopup(open, true);
    return;
  }
  // Heard before the request is made, and once however often the control is pressed.
  const engine::Callback<Window*, bool> init{this, &HotSpotArPopUp::InitPopup};
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  // Runs before the navigation because it looks for the guide in `CurrentPopup`, which the full
  // popup may replace.
  OpenEnvironment();
  windows->NavigateTo(hostpotDescriptionPopup, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void HotSpotArPopUp::InitPopup(Window* window, bool /*forward*/) {
  if (!window || window->WindowId != hostpotDescriptionPopup) return;
  if (WindowManager* windows = WindowManager::Instance().Get())
    windows->OnWindowPreShow.Remove({this, &HotSpotArPopUp::InitPopup});
  engine::SceneObject* view = window->ViewObject.Get();
  // `gameItem` is read when the window comes, so a hotspot changed since the press is the one
  // handed over.
  if (auto* full = view ? view->GetComponent<UI_Popup_Hotspot_Info>() : nullptr) full->Init(gameItem);
}

void HotSpotArPopUp::OpenEnvironment() {
  const WindowManager* windows = WindowManager::Instance().Get();
  const Window* current = windows ? windows->CurrentPopup : nullptr;
  engine::SceneObject* view = current ? current->ViewObject.Get() : nullptr;
  // Offered inside the guide; from anywhere else there is no panel to open.
  auto* guide = view ? view->GetComponent<UI_Popup_TravelGuide>() : nullptr;
  if (!guide || !gameItem) return;
  // The cast gives null both for a guide without such a tab and for a controller of another type,
  // and the check below covers both.
  auto* tab = dynamic_cast<UI_Popup_TravelGuide_EnviromentsController*>(
      guide->GetControllerByType(UI_Popup_TravelGuide::TGTabsType::Environments).Get());
  const EnvironmentGameItem* environment = gameItem->EnvironmentGameItem().Get();
  if (!tab || !environment || environment->Tags().empty()) return;
  // Only the first tag is used: an environment tagged X and Y is opened as X. This is why an empty
  // tag list returns above.
  tab->EnvironmentPressed(environment->Tags().front());
}

}  // namespace nelva
