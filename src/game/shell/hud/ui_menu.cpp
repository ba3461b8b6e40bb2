/*
 * Turns button presses, game events and window-manager callbacks into opening and closing the
 * dress-up window. OpenDressUp closes other popups and navigates, the pre-show callback stores the
 * view's section in dressUpSection, CloseDressUp asks that section to leave, and the closed event
 * does the clean-up. The press, back-key and closing paths all depend on dressUpSection. Listeners
 * differ in lifetime: some follow enabling and disabling, while those for earthBool, the pre-show
 * and the closed event outlast a disabled menu.
 */
#include "game/shell/hud/ui_menu.h"

#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::PopupWindow;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void UI_Menu::Describe(engine::TypeBuilder<UI_Menu>& type) {
  type.Base<engine::Component>()
      .Field("OnRemoveTagsFromDeactivatedRequest", &UI_Menu::OnRemoveTagsFromDeactivatedRequest)
      .Field("OnDressUpPopupClosed", &UI_Menu::OnDressUpPopupClosed)
      .Field("_onBackgroundLoaded", &UI_Menu::_onBackgroundLoaded)
      .Field("_onBackgroundUnloaded", &UI_Menu::_onBackgroundUnloaded)
      .Field("_onPressedEarthButton", &UI_Menu::_onPressedEarthButton)
      .Field("earthBool", &UI_Menu::earthBool)
      .Field("OnGameStateFinished", &UI_Menu::OnGameStateFinished)
      .Field("OnCloseFoldableButtons", &UI_Menu::OnCloseFoldableButtons)
      .Field("_earthButton", &UI_Menu::_earthButton)
      .Field("isEarthVisible", &UI_Menu::isEarthVisible)
      .Field("_ftueDatabase", &UI_Menu::_ftueDatabase)
      .Field("dressup", &UI_Menu::dressup)
      .Field("foldableButtons", &UI_Menu::foldableButtons)
      .Field("dressUpToogle", &UI_Menu::dressUpToogle)
      .Field("amtDressUpButton", &UI_Menu::amtDressUpButton)
      .Field("boolName", &UI_Menu::boolName)
      .Field("ARTagUI_Menu_Bottom", &UI_Menu::ARTagUI_Menu_Bottom)
      .Method("PressedEarthButton", &UI_Menu::PressedEarthButton)
      .Method("PressedDressUpButton", &UI_Menu::PressedDressUpButton);
}

void UI_Menu::OnEnabled() {
  _onBackgroundLoaded.AddEventListener({this, &UI_Menu::HandleBackgroundLoaded});
  _onBackgroundUnloaded.AddEventListener({this, &UI_Menu::HandleBackgroundUnloaded});
  OnGameStateFinished.AddEventListener({this, &UI_Menu::OnGameStateFinishedReaction});
  OnCloseFoldableButtons.AddEventListener({this, &UI_Menu::HandleOnCloseFoldableButtons});
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowHidden.Add({this, &UI_Menu::OnWindowHiddenReaction});
  }
  // OnDisabled leaves this listener in place, so isEarthVisible stays current while the menu is
  // disabled; the flag keeps a second enabling from adding it twice.
  if (!hearsEarth_) {
    earthBool.AddEventListener({this, &UI_Menu::EarthBool});
    hearsEarth_ = true;
  }
}

void UI_Menu::OnDisabled() {
  _onBackgroundLoaded.RemoveEventListener({this, &UI_Menu::HandleBackgroundLoaded});
  _onBackgroundUnloaded.RemoveEventListener({this, &UI_Menu::HandleBackgroundUnloaded});
  OnGameStateFinished.RemoveEventListener({this, &UI_Menu::OnGameStateFinishedReaction});
  OnCloseFoldableButtons.RemoveEventListener({this, &UI_Menu::HandleOnCloseFoldableButtons});
  if (WindowManager* manager = WindowManager::Instance().Get())
    manager->OnWindowHidden.Remove({this, &UI_Menu::OnWindowHiddenReaction});
}

// Drops the listeners that OnDisabled leaves: the globe's, and the pre-show and closed ones that
// remain when the menu goes while the dress-up is open.
void UI_Menu::OnDestroyed() {
  if (hearsEarth_) earthBool.RemoveEventListener({this, &UI_Menu::EarthBool});
  hearsEarth_ = false;
  ListenToPreShow(false);
  OnDressUpPopupClosed.RemoveEventListener({this, &UI_Menu::OnDressUpPopupClosedReaction});
}

void UI_Menu::ListenToPreShow(bool listen) {
  // Repeated calls with the same value change nothing, so opening the dress-up twice registers one
  // pre-show callback.
  if (listen == hearsPreShow_) return;
  hearsPreShow_ = listen;
  if (listen) {
    if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
      manager->OnWindowPreShow.Add({this, &UI_Menu::OnWindowPreShowReaction});
    }
  } else if (WindowManager* manager = WindowManager::Instance().Get()) {
    manager->OnWindowPreShow.Remove({this, &UI_Menu::OnWindowPreShowReaction});
  }
}

void UI_Menu::PressedDressUpButton(bool openDressUp) {
  if (openDressUp && !dressUpSection) {
    OpenDressUp();
  } else if (!openDressUp && dressUpSection) {
    // Set before the section is asked to leave, because the closed event may arrive during that
    // call and its reaction reads the flag to decide whether the panel folds.
    closedWithToogle = true;
    CloseDressUp();
  }
}

void UI_Menu::OpenDressUp() {
  engine::Ref<WindowManager> manager = WindowManager::Instance();
  if (!manager) return;
  // A copy, so that closing popups cannot disturb the loop through the manager's own stack.
  const std::vector<PopupWindow*> open = manager->PopupStack;
  for (PopupWindow* popup : open) {
    if (popup->WindowId != dressup) manager->ClosePopup(popup->WindowId, NavigationActionPriority::ExecuteWhenReady);
  }
  if (isEarthVisible) {
    if (GameEvent* earth = _onPressedEarthButton.Get()) earth->Raise();
  }
  // Listening starts before the navigation, so the window's own pre-show, which fills
  // dressUpSection, is not missed even if it comes at once.
  if (!IsInFTUEMode()) ListenToPreShow(true);
  manager->NavigateTo(dressup, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void UI_Menu::OnWindowPreShowReaction(Window* window, bool) {
  if (window->WindowId != dressup) {
    CloseDressUp();
    return;
  }
  engine::SceneObject* view = window->ViewObject.Get();
  dressUpSection = view ? view->GetComponent<NelvaTravelDressUpSection>() : nullptr;
  // Removing first keeps one registration when the window pre-shows again without a closed event
  // in between.
  OnDressUpPopupClosed.RemoveEventListener({this, &UI_Menu::OnDressUpPopupClosedReaction});
  OnDressUpPopupClosed.AddEventListener({this, &UI_Menu::OnDressUpPopupClosedReaction});
  if (amtDressUpButton) amtDressUpButton->SetBool(boolName, true);
}

void UI_Menu::CloseDressUp() {
  // Does nothing while no section is held. The reference stays set until the closed event clears
  // it.
  if (NelvaTravelDressUpSection* section = dressUpSection.Get()) section->LeaveDressUp();
}

void UI_Menu::OnDressUpPopupClosedReaction() {
  ListenToPreShow(false);
  OnDressUpPopupClosed.RemoveEventListener({this, &UI_Menu::OnDressUpPopupClosedReaction});
  // Cleared before the toggles are switched off: a toggle that reports back through
  // PressedDressUpButton(false) then finds no open section and stops there.
  dressUpSection = nullptr;
  if (TagsGameEvent* remove = OnRemoveTagsFromDeactivatedRequest.Get()) remove->Raise(TagList(TagAssetList{ARTagUI_Menu_Bottom}));
  if (amtDressUpButton) amtDressUpButton->SetBool(boolName, false);
  if (dressUpToogle) dressUpToogle->SetIsOn(false);
  // After a close by the toggle the flag is true: it is reset and the panel stays as it was. After
  // the back key it is false, so the panel folds too.
  if (closedWithToogle) {
    closedWithToogle = false;
  } else if (foldableButtons) {
    foldableButtons->SetIsOn(false);
  }
}

void UI_Menu::OnFrame() {
  if (!IsInFTUEMode() && dressUpSection && engine::Engine::Current().input.GetKeyDown(engine::Key::Back)) CloseDressUp();
}

void UI_Menu::OnWindowHiddenReaction(Window* window) {
  // The dress-up's own hiding is left out, because its closed reaction decides whether the panel
  // folds.
  if (window->WindowId != dressup && !IsInFTUEMode() && foldableButtons) foldableButtons->SetIsOn(false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its payload by value
void UI_Menu::HandleBackgroundLoaded(std::string) {
  if (_earthButton) _earthButton->SetActive(false);
}

void UI_Menu::HandleBackgroundUnloaded() {
  if (_earthButton) _earthButton->SetActive(true);
}

void UI_Menu::PressedEarthButton() {
  CloseDressUp();
  if (GameEvent* earth = _onPressedEarthButton.Get()) earth->Raise();
}

void UI_Menu::HandleOnCloseFoldableButtons() {
  if (foldableButtons) foldableButtons->SetIsOn(false);
}

}  // namespace nelva
