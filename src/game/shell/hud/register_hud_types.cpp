/*
 * Registers the menu, back-key and popup-shade components with the engine, each under an explicit
 * string kept apart from its C++ name, so that renaming a class does not change it.
 */
#include "engine/content/describe.h"
#include "game/shell/hud/back_buttons.h"
#include "game/shell/hud/stacked_popup_scrim.h"
#include "game/shell/hud/ui_menu.h"
#include "game/shell/register_shell_types.h"

namespace nelva {

void RegisterHudTypes() {
  engine::Register<UI_Menu>("NelvaTravel.UI.UI_Menu");
  engine::Register<MenuExitBackButton>("NelvaTravel.UI.MenuExitBackButton");
  engine::Register<ActionBackPopUp>("NelvaTravel.UI.ActionBackPopUp");
  engine::Register<ActionBackExitPopUp>("NelvaTravel.UI.ActionBackExitPopUp");
  engine::Register<StackedPopupScrim>("NelvaTravel.UI.StackedPopupScrim");
}

}  // namespace nelva
