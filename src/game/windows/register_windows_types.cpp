/*
 * Registers the window data, settings, window records, scene components and the window id event
 * under fixed names, in a single function that takes no input and returns nothing.
 */
#include "game/windows/register_windows_types.h"

#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/windows/back_key.h"
#include "game/windows/gui_input.h"
#include "game/windows/input_manager.h"
#include "game/windows/memory_management.h"
#include "game/windows/popup_window_view.h"
#include "game/windows/template_repeater.h"
#include "game/windows/window_animator.h"
#include "game/windows/window_buttons.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_id_asset_game_event.h"
#include "game/windows/window_logic.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_manager_database.h"
#include "game/windows/window_manager_settings.h"
#include "game/windows/window_object.h"

namespace nelva {

// Each name is a literal, independent of the C++ type: renaming or moving a class leaves its
// registered name unchanged, while editing the literal changes the name the type is known by. A
// new type needs its own line here as well as its header above. The using directive sits inside
// the function so that the window manager's names do not spread through the rest of the nelva
// namespace.
void RegisterWindowsTypes() {
  using namespace trelvix::window_manager;
  // Registered without the prefix that most of the other types here carry, so the prefix cannot be
  // assumed when looking up a name.
  engine::Register<MemoryManagement>("MemoryManagement");
  engine::Register<WindowIDAsset>("Trelvix.WindowManager.WindowIDAsset");
  // Goes through the event family helper instead of a plain Register call, and takes a name with a
  // different prefix.
  RegisterEventFamily<GameEvents::WindowIDAssetGameEvent>("com.ZEK.GameEvents.WindowIDAssetGameEvent");
  engine::Register<GUIAnimation>("Trelvix.WindowManager.GUIAnimation");
  engine::Register<WindowData>("Trelvix.WindowManager.WindowData");
  engine::Register<WindowManagerDatabase>("Trelvix.WindowManager.WindowManagerDatabase");
  engine::Register<WindowManagerSettings>("Trelvix.WindowManager.WindowManagerSettings");
  engine::Register<WindowManagerSettingsManager>("Trelvix.WindowManager.WindowManagerSettingsManager");
  engine::Register<Window>("Trelvix.WindowManager.Window");
  // This name and the popup's below repeat the strings returned by their TypeName() methods;
  // change both places together.
  engine::Register<NavigationWindow>("Trelvix.WindowManager.NavigationWindow");
  engine::Register<PopupWindow>("Trelvix.WindowManager.PopupWindow");
  engine::Register<WindowObject>("Trelvix.WindowManager.WindowObject");
  engine::Register<WindowLogic>("Trelvix.WindowManager.WindowLogic");
  engine::Register<WindowAnimator>("Trelvix.WindowManager.WindowAnimator");
  // PopupWindow adds this component in code when a view lacks one; registering it also lets a view
  // carry an authored one with its image already set.
  engine::Register<PopupWindowView>("Trelvix.WindowManager.PopupWindowView");
  engine::Register<WindowManager>("Trelvix.WindowManager.WindowManager");
  engine::Register<InputManager>("Trelvix.WindowManager.InputManager");
  engine::Register<GUIInput>("Trelvix.WindowManager.GUIInput");
  engine::Register<InputCallback>("Trelvix.WindowManager.InputCallback");
  engine::Register<BackComponent>("Trelvix.WindowManager.BackComponent");
  engine::Register<ClosePopupComponent>("Trelvix.WindowManager.ClosePopupComponent");
  engine::Register<NavigateToComponent>("Trelvix.WindowManager.NavigateToComponent");
  engine::Register<BackKey>("Trelvix.WindowManager.BackKey");
  engine::Register<TemplateRepeater>("Trelvix.WindowManager.TemplateRepeater");
  // The data-bound scroll lists (scroll/) are templates: each concrete list, item view, filler and focus handler
  // is registered by the layer that instantiates it.
}

}  // namespace nelva
