/*
 * Shares one destination popup among the pins by keeping a reference to it in engine state. With
 * none recorded, `ShowPopUp` hooks `InitPopup` to the window manager's pre-show event and then
 * navigates; `InitPopup` waits for its own window, unhooks itself, records the view and fills it.
 * With one recorded, the pin refills it directly. `OnDisabled` clears the record, so the next
 * choice takes the opening path again.
 */
#include "game/shell/environments/pin_behaviour.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/shell/shown_popup.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

namespace {

struct SharedPopup {
  engine::Ref<UI_Environment> popup;
};

}  // namespace

void PinBehaviour::Describe(engine::TypeBuilder<PinBehaviour>& type) {
  type.Base<engine::Component>()
      .Field("OnEnvironmentChosen", &PinBehaviour::OnEnvironmentChosen)
      .Field("environment", &PinBehaviour::environment)
      .Field("UIPopupHudSelection", &PinBehaviour::UIPopupHudSelection)
      .Method("ShowPopUp", &PinBehaviour::ShowPopUp);
}

engine::Ref<UI_Environment>& PinBehaviour::current() { return engine::Engine::Current().State<SharedPopup>().popup; }

void PinBehaviour::OnWake() { OnEnvironmentChosen.AddEventListener({this, &PinBehaviour::OnEnvironmentChosenReaction}); }

void PinBehaviour::OnDestroyed() {
  OnEnvironmentChosen.RemoveEventListener({this, &PinBehaviour::OnEnvironmentChosenReaction});
  // Drops a pre-show hook whose window has not come yet, which would otherwise still point at this
  // pin.
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowPreShow.Remove({this, &PinBehaviour::InitPopup});
}

void PinBehaviour::OnDisabled() {
  // The pins go with the globe: the popup one of them opened goes too, and is forgotten.
  if (current()) {
    WindowManager* windows = WindowManager::Instance().Get();
    if (windows && ShownPopup(*windows, UIPopupHudSelection)) {
      windows->ClosePopup(UIPopupHudSelection, NavigationActionPriority::ExecuteWhenReady);
    }
  }
  // Cleared even when no window was closed, so that `ShowPopUp` does not refill a popup left over
  // from before.
  current() = nullptr;
}

void PinBehaviour::OnEnvironmentChosenReaction(engine::Ref<EnvironmentGameItem> chosen) {
  // The null test keeps an empty choice from matching a pin whose own destination is unset.
  if (chosen && chosen == environment) ShowPopUp();
}

void PinBehaviour::ShowPopUp() {
  if (UI_Environment* open = current().Get()) {
    open->Init(environment, nullptr);
    return;
  }
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !UIPopupHudSelection) return;
  const engine::Callback<Window*, bool> init{this, &PinBehaviour::InitPopup};
  // The hook goes on before the navigation, so that the showing is caught, and is added once even
  // if the pin is pressed again before the window shows.
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  windows->NavigateTo(UIPopupHudSelection, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void PinBehaviour::InitPopup(Window* window, bool /*forward*/) {
  // The pre-show of another window leaves the hook in place.
  if (!window || window->WindowId != UIPopupHudSelection) return;
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowPreShow.Remove({this, &PinBehaviour::InitPopup});
  engine::SceneObject* view = window->ViewObject.Get();
  UI_Environment* popup = view ? view->GetComponent<UI_Environment>() : nullptr;
  // A view without a `UI_Environment` leaves the record null, so the next `ShowPopUp` navigates
  // again.
  current() = engine::Ref<UI_Environment>(popup);
  if (popup) popup->Init(environment, nullptr);
}

}  // namespace nelva
