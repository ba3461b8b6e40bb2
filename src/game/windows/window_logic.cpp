/*
 * Connects a view's logic component to the events of its window and disconnects it again. `Init`
 * stores the window and subscribes; from then on the window's events reach the virtual hooks until
 * `Terminate` unsubscribes. A configuration arrives separately through `SetConfiguration`.
 */
#include "game/windows/window_logic.h"

#include <exception>

#include "engine/scene/scene_object.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/window.h"
#include "game/windows/window_manager_settings.h"

namespace nelva::trelvix::window_manager {

void WindowLogic::Describe(engine::TypeBuilder<WindowLogic>& type) { type.Base<engine::Component>(); }

void WindowLogic::Init(Window* served) {
  window = served;
  SubscribeToWindowEvents(served);
}

void WindowLogic::SubscribeToWindowEvents(Window* served) {
  // Added once however often the window is shown before it is torn down.
  UnsubscribeToWindowsEvents(served);
  served->OnPreShowLogic.Add({this, &WindowLogic::OnPreShow});
  served->OnPreHideLogic.Add({this, &WindowLogic::OnPreHide});
  served->OnAnimationStartLogic.Add({this, &WindowLogic::OnAnimationStarted});
  served->OnAnimationEndLogic.Add({this, &WindowLogic::OnAnimationEnded});
  served->OnShowLogic.Add({this, &WindowLogic::OnShown});
  served->OnHideLogic.Add({this, &WindowLogic::OnHidden});
  served->OnVisibilityChangedLogic.Add({this, &WindowLogic::VisibilityChanged});
}

// Each entry must mirror one in `SubscribeToWindowEvents`, which calls this first to avoid
// doubles. An event added there but not here would be subscribed again at each `Init` and would
// still call the component after `Terminate`.
void WindowLogic::UnsubscribeToWindowsEvents(Window* served) {
  served->OnPreShowLogic.Remove({this, &WindowLogic::OnPreShow});
  served->OnPreHideLogic.Remove({this, &WindowLogic::OnPreHide});
  served->OnAnimationStartLogic.Remove({this, &WindowLogic::OnAnimationStarted});
  served->OnAnimationEndLogic.Remove({this, &WindowLogic::OnAnimationEnded});
  served->OnShowLogic.Remove({this, &WindowLogic::OnShown});
  served->OnHideLogic.Remove({this, &WindowLogic::OnHidden});
  served->OnVisibilityChangedLogic.Remove({this, &WindowLogic::VisibilityChanged});
}

void WindowLogic::VisibilityChanged(Window* served, WindowVisibility visibility) {
  if (visibility == WindowVisibility::Background) {
    WindowOnBackground(served);
  } else {
    WindowOnForeground(served);
  }
}

void WindowLogic::SetConfiguration(const WindowConfiguration& configuration) {
  // Stored before the hook runs, so an override can already read `Configuration`, and it stays set
  // if the hook throws. Only exceptions derived from `std::exception` are caught; others pass to
  // the caller.
  Configuration = configuration;
  try {
    DynamicConfigure(configuration);
  } catch (const std::exception& error) {
    Debugger::LogError<WindowLogic>("Error in window configurator, please check the Configure() method in: " + DebugName());
    Debugger::LogException(error);
  }
}

// Without settings no routine is stopped, but the component still unsubscribes. `window` and
// `Configuration` keep their values afterwards.
void WindowLogic::Terminate(Window* served) {
  engine::Ref<WindowManagerSettings> settings = WindowManagerSettingsManager::Settings();
  if (settings && settings->stopAllRoutines) {
    Debugger::LogInfo<WindowLogic>(served->IdText() + " Stopping all the routines of its window logic.");
    StopAllRoutines();
  }
  if (settings && settings->cancelAllInvokes) {
    // Timed calls of this engine are routines too: cancelling them is stopping what is left.
    Debugger::LogInfo<WindowLogic>(served->IdText() + " Cancelling all invokes.");
    StopAllRoutines();
  }
  UnsubscribeToWindowsEvents(served);
}

}  // namespace nelva::trelvix::window_manager
