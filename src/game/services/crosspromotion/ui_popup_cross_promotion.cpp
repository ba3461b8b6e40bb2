/*
 * Runs the cross-promotion popup, the notice that a promoted app was installed, and the button
 * that hides when nothing is left to promote. A page's button hands its app to the popup, which
 * remembers it, opens the child lock and listens for the answer; a pass opens the store page. When
 * the remembered app is later reported installed, its page changes to the obtained texts. The
 * popup and the menu manager share one preference, written when the notice appears, which keeps
 * the menu manager from showing it again.
 */
#include "game/services/crosspromotion/ui_popup_cross_promotion.h"

#include <algorithm>

#include "device/preferences.h"
#include "device/system_links.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/windows/window.h"
#include "game/windows/window_manager.h"

namespace nelva {
namespace {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

// For use while a window manager is expected to exist; clean-up code goes through
// ExistingWindowManager instead.
WindowManager& Windows() { return *WindowManager::Instance(); }

/// The window manager when there is one, without making one or warning once it is gone.
WindowManager* ExistingWindowManager() { return singleton_detail::StaticsOf<WindowManager>()._instance.Get(); }

// An empty reference is passed over, so a popup may be set up without arrows.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* arrow = object.Get()) arrow->SetActive(active);
}

}  // namespace

// Stores 1, which Check reads as already shown. Without a preferences service nothing is stored,
// and Check goes on treating the notice as not shown.
void MarkInstalledPopupShown(const NVCrossPromotionUtilities& utilities) {
  if (device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>()) {
    preferences->SetInt(utilities.PrefKeyPopUpZuvo(), 1);
  }
}

void CrossPromotionElement::Describe(engine::TypeBuilder<CrossPromotionElement>& type) {
  type.Base<engine::Component>().Field("m_CrossPromoApp", &CrossPromotionElement::m_CrossPromoApp);
}

void NVCrossPromotionElement::Describe(engine::TypeBuilder<NVCrossPromotionElement>& type) {
  type.Base<CrossPromotionElement>()
      .Field("_elementText", &NVCrossPromotionElement::_elementText)
      .Field("unlockedKey", &NVCrossPromotionElement::unlockedKey)
      .Field("_buttonText", &NVCrossPromotionElement::_buttonText)
      .Field("unlockedButtonKey", &NVCrossPromotionElement::unlockedButtonKey)
      .Method("ButtonPressed", &NVCrossPromotionElement::ButtonPressed);
}

// Relies on the popup's OnWake having called InitWithManager on this element.
void NVCrossPromotionElement::ButtonPressed() { manager->ShowChildLock(m_CrossPromoApp); }

// A missing label or an empty key leaves that text as it was, so either text can be changed
// without the other.
void NVCrossPromotionElement::CrossPromoObtained() {
  if (NVLocalizedText* text = _elementText.Get(); text && !unlockedKey.empty()) text->SetKey(unlockedKey);
  if (NVLocalizedText* text = _buttonText.Get(); text && !unlockedButtonKey.empty()) text->SetKey(unlockedButtonKey);
}

void UI_Popup_CrossPromotion::Describe(engine::TypeBuilder<UI_Popup_CrossPromotion>& type) {
  using P = UI_Popup_CrossPromotion;
  type.Base<engine::Component>()
      .Field("OnChildLockTried", &P::OnChildLockTried)
      .Field("OnCrossPromotionAppInstaled", &P::OnCrossPromotionAppInstaled)
      .Field("OpenCrossPromotionUrl", &P::OpenCrossPromotionUrl)
      .Field("OnChildLockCancelled", &P::OnChildLockCancelled)
      .Field("_crossPromotionConfig", &P::_crossPromotionConfig)
      .Field("crossPromoAppInstalledPopUp", &P::crossPromoAppInstalledPopUp)
      .Field("childLockPopUp", &P::childLockPopUp)
      .Field("m_WindowID", &P::m_WindowID)
      .Field("m_CrossElements", &P::m_CrossElements)
      .Field("_pagingScroll", &P::_pagingScroll)
      .Field("_leftArrow", &P::_leftArrow)
      .Field("_rightArrow", &P::_rightArrow)
      .Field("_zuvo", &P::_zuvo)
      .Field("_crossPromotionUtilities", &P::_crossPromotionUtilities);
}

void UI_Popup_CrossPromotion::OnWake() {
  const CrossPromotionConfig& config = *_crossPromotionConfig;
  // Every entry in m_CrossElements must be set, since each is used without a test.
  for (const engine::Ref<NVCrossPromotionElement>& element : m_CrossElements) {
    NVCrossPromotionElement& page = *element;
    page.InitWithManager(this);
    // Not available covers more than installed apps: one marked createUrlScheme never enters the
    // list, so its page shows as obtained too.
    if (!config.IsAvailable(page.M_CrossPromoApp())) page.CrossPromoObtained();
  }
  OnCrossPromotionAppInstaled.AddEventListener({this, &UI_Popup_CrossPromotion::AppInstalled});
  if (engine::ui::PagingScroll* scroll = _pagingScroll.Get()) {
    scroll->pageChanged.Add({this, &UI_Popup_CrossPromotion::CheckArrows});
    // Sets the arrows for the opening page without waiting for the first page change.
    CheckArrows(scroll->CurrentPage());
  }
}

void UI_Popup_CrossPromotion::OnDestroyed() {
  OnCrossPromotionAppInstaled.RemoveEventListener({this, &UI_Popup_CrossPromotion::AppInstalled});
  if (engine::ui::PagingScroll* scroll = _pagingScroll.Get()) {
    scroll->pageChanged.Remove({this, &UI_Popup_CrossPromotion::CheckArrows});
  }
  // Drops the gate listeners if the popup is destroyed while the child lock is still unanswered.
  ListenToGate(false);
  if (WindowManager* windows = ExistingWindowManager()) {
    // The notice may have been requested but never shown, which leaves this listener in place; the
    // window manager would then call into a destroyed popup.
    windows->OnWindowShown.Remove({this, &UI_Popup_CrossPromotion::InstalledPopupShown});
  }
}

void UI_Popup_CrossPromotion::CheckArrows(int currentPage) {
  const int pages = static_cast<int>(m_CrossElements.size());
  // With three pages, page 0 shows only the right arrow, page 1 shows both, and page 2 shows only
  // the left one because 2 + 1 is not below 3.
  SetActive(_leftArrow, currentPage != 0);
  // Only a page that has one after it shows the right arrow, so a single page shows none.
  SetActive(_rightArrow, currentPage + 1 < pages);
}

void UI_Popup_CrossPromotion::ShowChildLock(engine::Ref<CrossPromotionApp> app) {
  // Kept after the gate closes: GateTried opens this app's store page, and AppInstalled later
  // compares the installed app with it.
  currentApp = app;
  Windows().NavigateTo(childLockPopUp, std::nullopt, NavigationActionPriority::ExecuteWhenReady);
  ListenToGate(true);
}

void UI_Popup_CrossPromotion::ListenToGate(bool listen) {
  // Repeated calls change nothing, so pressing a button twice does not register the listeners
  // twice and one answer is not handled twice.
  if (listen == listeningToGate_) return;
  listeningToGate_ = listen;
  using P = UI_Popup_CrossPromotion;
  if (listen) {
    OnChildLockTried.AddEventListener({this, &P::GateTried});
    OnChildLockCancelled.AddEventListener({this, &P::GateCancelled});
    Windows().OnWindowHidden.Add({this, &P::GateHidden});
    return;
  }
  OnChildLockTried.RemoveEventListener({this, &P::GateTried});
  OnChildLockCancelled.RemoveEventListener({this, &P::GateCancelled});
  // Reached from OnDestroyed as well, when the window manager may already be gone.
  if (WindowManager* windows = ExistingWindowManager()) {
    windows->OnWindowHidden.Remove({this, &P::GateHidden});
  }
}

void UI_Popup_CrossPromotion::GateHidden(Window* window) {
  if (!window || window->WindowId != childLockPopUp) return;
  // A passed gate gives its answer while it is being hidden: wait a frame for it before giving up.
  StartRoutine(StopListeningAfterTheGate());
}

// If the answer arrives within that frame, GateTried has already stopped listening and this call
// returns at once. Otherwise the gate closed without an answer and the listeners are dropped here.
engine::Routine UI_Popup_CrossPromotion::StopListeningAfterTheGate() {
  co_await engine::NextFrame{};
  ListenToGate(false);
}

void UI_Popup_CrossPromotion::GateTried(bool passed) {
  // Comes before the answer is looked at, so pass and refusal alike end the listening, and the
  // next ShowChildLock can start it afresh.
  ListenToGate(false);
  if (!passed) return;
  const CrossPromotionApp* app = currentApp.Get();
  device::SystemLinks* links = engine::Engine::Current().Service<device::SystemLinks>();
  // Returning here also skips the event below, so OpenCrossPromotionUrl is raised only after a
  // link has been handed to the phone.
  if (!app || !links) {
    engine::Log::Warning("{}: no store page to open", DebugName());
    return;
  }
  links->Open(app->GoogleStoreUrl());
  if (GameEvent* opened = OpenCrossPromotionUrl.Get()) opened->Raise();
}

void UI_Popup_CrossPromotion::AppInstalled(engine::Ref<CrossPromotionApp> app) {
  // Only the app last chosen through ShowChildLock counts; before any choice currentApp is empty
  // and every report is ignored.
  if (!app || app != currentApp) return;
  if (app == _zuvo) {
    // Added before the request, because the notice may be reported as shown during NavigateTo
    // itself.
    Windows().OnWindowShown.Add({this, &UI_Popup_CrossPromotion::InstalledPopupShown});
    Windows().NavigateTo(crossPromoAppInstalledPopUp, std::nullopt, NavigationActionPriority::ExecuteWhenReady);
    Windows().ClosePopup(m_WindowID, NavigationActionPriority::ExecuteWhenReady);
  }
  // The page is switched directly instead of by asking IsAvailable, because the handler raises
  // this event before it takes the app off the list.
  auto page = std::ranges::find_if(m_CrossElements, [&](const engine::Ref<NVCrossPromotionElement>& element) {
    return element && element->M_CrossPromoApp() == currentApp;
  });
  if (page != m_CrossElements.end()) (*page)->CrossPromoObtained();
}

// Other windows leave the listener in place. The preference is written once the notice has
// appeared, not when it is requested, so a request that never shows does not use it up.
void UI_Popup_CrossPromotion::InstalledPopupShown(Window* window) {
  if (!window || window->WindowId != crossPromoAppInstalledPopUp) return;
  Windows().OnWindowShown.Remove({this, &UI_Popup_CrossPromotion::InstalledPopupShown});
  MarkInstalledPopupShown(*_crossPromotionUtilities);
}

void NVCrossPromotionMenuManager::Describe(engine::TypeBuilder<NVCrossPromotionMenuManager>& type) {
  type.Base<engine::Component>()
      .Field("_checkCrossPromotions", &NVCrossPromotionMenuManager::_checkCrossPromotions)
      .Field("_crossPromotionConfig", &NVCrossPromotionMenuManager::_crossPromotionConfig)
      .Field("_zuvo", &NVCrossPromotionMenuManager::_zuvo)
      .Field("_crossPromotionUtilities", &NVCrossPromotionMenuManager::_crossPromotionUtilities);
}

void NVCrossPromotionMenuManager::OnWake() {
  _checkCrossPromotions.AddEventListener({this, &NVCrossPromotionMenuManager::Check});
}

void NVCrossPromotionMenuManager::OnDestroyed() {
  _checkCrossPromotions.RemoveEventListener({this, &NVCrossPromotionMenuManager::Check});
  if (WindowManager* windows = ExistingWindowManager()) {
    windows->OnWindowShown.Remove({this, &NVCrossPromotionMenuManager::PopupShown});
  }
}

// Asks for the notice when _zuvo is off the available list and the preference is not set. An
// unbuilt list also makes IsAvailable false, so the handler's Init must have run before this.
void NVCrossPromotionMenuManager::Check() {
  const NVCrossPromotionUtilities& utilities = *_crossPromotionUtilities;
  const device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>();
  const bool shown = preferences && preferences->GetInt(utilities.PrefKeyPopUpZuvo(), 0) != 0;
  if (_crossPromotionConfig->IsAvailable(_zuvo) || shown) return;
  // Listening first: the popup may report itself shown inside the request.
  Windows().OnWindowShown.Remove({this, &NVCrossPromotionMenuManager::PopupShown});
  // The removal just before keeps a single registration when Check runs again while an earlier
  // request is still waiting.
  Windows().OnWindowShown.Add({this, &NVCrossPromotionMenuManager::PopupShown});
  Windows().NavigateTo(utilities.ZuvoInstalledPopUp(), std::nullopt, NavigationActionPriority::ExecuteWhenReady);
}

// Listens until the right window appears, then stops, so the preference is written once for each
// request that is shown.
void NVCrossPromotionMenuManager::PopupShown(Window* window) {
  if (!window || window->WindowId != _crossPromotionUtilities->ZuvoInstalledPopUp()) return;
  Windows().OnWindowShown.Remove({this, &NVCrossPromotionMenuManager::PopupShown});
  MarkInstalledPopupShown(*_crossPromotionUtilities);
}

void CrossPromoButton::Describe(engine::TypeBuilder<CrossPromoButton>& type) {
  type.Base<engine::Component>()
      .Field("OnTagsDeactivationRequest", &CrossPromoButton::OnTagsDeactivationRequest)
      .Field("_crossPromotionConfig", &CrossPromoButton::_crossPromotionConfig)
      .Field("crossPromoButtonTag", &CrossPromoButton::crossPromoButtonTag);
}

// Looks at the list once, on waking, so the handler's Init must come first: a list not yet built
// is empty too and would hide the button. Later changes to the list are not followed, and without
// a config or an event nothing is hidden.
void CrossPromoButton::OnWake() {
  const CrossPromotionConfig* config = _crossPromotionConfig.Get();
  TagsGameEvent* hide = OnTagsDeactivationRequest.Get();
  if (config && hide && config->AvailableCrossPromotions.empty()) hide->Raise(TagList(TagAssetList{crossPromoButtonTag}));
}

}  // namespace nelva
