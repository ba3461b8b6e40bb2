/*
 * Routes the back key by the state of the game. Each frame the main component takes a new or
 * waiting press through an ordered list of rules, of which the first that holds acts. With a popup
 * on top, the press becomes a request carrying that popup's window identifier, and a component
 * armed for the same identifier invokes its callbacks. Arming follows the window manager's shown
 * and hidden notices. The exit popup's component reads the key directly and takes no part in that
 * exchange.
 */
#include "game/shell/hud/back_buttons.h"

#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowIDAsset;
using trelvix::window_manager::WindowManager;

namespace {

bool BackKeyWentDown() { return engine::Engine::Current().input.GetKeyDown(engine::Key::Back); }

bool Started(const engine::Ref<GameState>& state) { return state && state->StateWasStarted(); }

}  // namespace

void MenuExitBackButton::Describe(engine::TypeBuilder<MenuExitBackButton>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateChangeRequest", &MenuExitBackButton::OnGameStateChangeRequest)
      .Field("OnGameStateUnloaded", &MenuExitBackButton::OnGameStateUnloaded)
      .Field("OnPressedEarthButton", &MenuExitBackButton::OnPressedEarthButton)
      .Field("OnActivateHUD", &MenuExitBackButton::OnActivateHUD)
      .Field("iD", &MenuExitBackButton::iD)
      .Field("earthBool", &MenuExitBackButton::earthBool)
      .Field("_menu", &MenuExitBackButton::_menu)
      .Field("_Hud", &MenuExitBackButton::_Hud)
      .Field("_board", &MenuExitBackButton::_board)
      .Field("_camp", &MenuExitBackButton::_camp)
      .Field("_tracking", &MenuExitBackButton::_tracking)
      .Field("_ftueDatabase", &MenuExitBackButton::_ftueDatabase)
      .Field("isEarthVisible", &MenuExitBackButton::isEarthVisible)
      .Field("popUpExit", &MenuExitBackButton::popUpExit);
}

void MenuExitBackButton::OnWake() { earthBool.AddEventListener({this, &MenuExitBackButton::EarthBool}); }
void MenuExitBackButton::OnDestroyed() { earthBool.RemoveEventListener({this, &MenuExitBackButton::EarthBool}); }

bool MenuExitBackButton::ThereIsPopUp() {
  WindowManager* manager = WindowManager::Instance().Get();
  return manager && manager->CurrentPopup;
}

void MenuExitBackButton::OpenExit() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->NavigateTo(popUpExit, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

void MenuExitBackButton::ChangeTo(engine::Ref<GameState> state) {
  if (GameStateGameEvent* request = OnGameStateChangeRequest.Get()) request->Raise(state);
}

void MenuExitBackButton::OnFrame() {
  if (BackKeyWentDown()) {
    // Cleared before Press, which may set it again. A new press replaces the waiting one, so two
    // quick presses during a window change act once.
    pressWaiting_ = false;
    Press();
  } else if (pressWaiting_ && PopupAnswers()) {
    pressWaiting_ = false;
    Press();
  }
}

bool MenuExitBackButton::PopupAnswers() {
  // Without a manager there is nothing to wait for, so a waiting press is released instead of
  // being held for good.
  WindowManager* manager = WindowManager::Instance().Get();
  return !manager || manager->IsReady();
}

// The order of the rules matters: the tutorial comes before an open popup, and a popup before any
// game state. A delayed press runs through all the rules again, so if it waited from frame 10 to
// frame 14 and the popup has gone by then, it acts on the state of frame 14.
void MenuExitBackButton::Press() {
  if (IsInFTUEMode()) {
    OpenExit();
  } else if (ThereIsPopUp()) {
    // The popup on top answers the key once it shows; while the manager changes popups it may not yet, and
    // the press waits for it instead of going to nobody.
    if (!PopupAnswers()) {
      pressWaiting_ = true;
    } else if (GameEvents::WindowIDAssetGameEvent* request = iD.Get()) {
      // The manager and its current popup can be used unchecked here, because ThereIsPopUp has
      // just found both.
      request->Raise(WindowManager::Instance()->CurrentPopup->WindowId);
    }
  } else if (Started(_tracking)) {
    OpenExit();
  } else if (IsMenuState() && !isEarthVisible) {
    OpenExit();
  } else if (Started(_Hud)) {
    // The HUD is told to switch off before the menu is requested, so its listeners hear of it
    // ahead of the state change.
    if (BoolGameEvent* hud = OnActivateHUD.Get()) hud->Raise(false);
    ChangeTo(_menu);
  } else if (Started(_board) || Started(_camp)) {
    ChangeTo(_menu);
    if (GameStateGameEvent* unloaded = OnGameStateUnloaded.Get()) unloaded->Raise();
  } else if (isEarthVisible) {
    // Reached in the menu too: with the menu started and the earth visible, the exit rule above
    // fails, and if HUD, board and camp are not started the press goes to the earth button.
    if (GameEvent* earth = OnPressedEarthButton.Get()) earth->Raise();
  }
}

void ActionBackPopUp::Describe(engine::TypeBuilder<ActionBackPopUp>& type) {
  type.Base<engine::Component>()
      .Field("iD", &ActionBackPopUp::iD)
      .Field("_onBackButton", &ActionBackPopUp::_onBackButton)
      .Field("_ftueDatabase", &ActionBackPopUp::_ftueDatabase)
      .Field("myID", &ActionBackPopUp::myID);
}

void ActionBackPopUp::OnEnabled() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowShown.Add({this, &ActionBackPopUp::InstanceOnOnWindowShown});
    manager->OnWindowHidden.Add({this, &ActionBackPopUp::InstanceOnOnWindowHidden});
  }
}

void ActionBackPopUp::OnDisabled() {
  if (WindowManager* manager = WindowManager::Instance().Get()) {
    manager->OnWindowShown.Remove({this, &ActionBackPopUp::InstanceOnOnWindowShown});
    manager->OnWindowHidden.Remove({this, &ActionBackPopUp::InstanceOnOnWindowHidden});
  }
}

// OnDisabled drops only the window notices, so a component disabled while armed still listens for
// back requests; this takes that listener off before the object goes.
void ActionBackPopUp::OnDestroyed() { Arm(false); }

void ActionBackPopUp::Arm(bool arm) {
  // Keeps adding and removing paired: two shown notices in a row add the listener once, and a
  // hidden notice without a shown one removes nothing.
  if (arm == armed_) return;
  armed_ = arm;
  if (arm) {
    iD.AddEventListener({this, &ActionBackPopUp::ActionWindowID});
  } else {
    iD.RemoveEventListener({this, &ActionBackPopUp::ActionWindowID});
  }
}

void ActionBackPopUp::InstanceOnOnWindowShown(Window* window) {
  if (IsCorrectPopUp(window)) Arm(true);
}

void ActionBackPopUp::InstanceOnOnWindowHidden(Window* window) {
  if (IsCorrectPopUp(window)) Arm(false);
}

void ActionBackPopUp::ActionWindowID(engine::Ref<WindowIDAsset> id) {
  // Every armed component hears the same request, so the identifier picks the one meant. During
  // the tutorial the request is dropped, matching the main component, which asks to exit then.
  if (id != myID || (_ftueDatabase && _ftueDatabase->FTUEInProgress())) return;
  ExecutePopUpBackButton();
}

void ActionBackExitPopUp::OnFrame() {
  if (BackKeyWentDown()) _onBackButton.Invoke();
}

}  // namespace nelva
