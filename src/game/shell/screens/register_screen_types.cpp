/*
 * Registers the screen components with the engine in one function, pairing each C++ type with a
 * string name.
 */
#include "engine/content/describe.h"
#include "game/shell/register_shell_types.h"
#include "game/shell/screens/menu_controller.h"
#include "game/shell/screens/on_window_actions_listener.h"
#include "game/shell/screens/popup_closers.h"
#include "game/shell/screens/ui_billboard.h"
#include "game/shell/screens/view_components.h"

namespace nelva {

// The strings are written out by hand and do not follow from the C++ names: the prefix differs
// between types of the same folder, and renaming a class leaves its registered name as it was. A
// new component needs a line of its own here with its full name. The listener variants and the
// popup closers are registered separately from their base classes, since each is a type of its
// own.
void RegisterScreenTypes() {
  engine::Register<OnWindowActionsListener>("NelvaTravel.UI.OnWindowActionsListener");
  engine::Register<AnimBoolSetterOnWindowActionsListener>("NelvaTravel.UI.AnimBoolSetterOnWindowActionsListener");
  engine::Register<TagsChangerOnWindowActionsListener>("NelvaTravel.UI.TagsChangerOnWindowActionsListener");
  engine::Register<CharactersHiderOnWindowActionsListener>("NelvaTravel.UI.CharactersHiderOnWindowActionsListener");
  engine::Register<GameStatePopUpCloser>("NelvaTeam.GameStateSystem.GameStatePopUpCloser");
  engine::Register<OpenPopUpCloser>("NelvaTeam.GameStateSystem.OpenPopUpCloser");
  engine::Register<OpenedPopupCloserPlusDayNight>("NelvaTeam.GameStateSystem.OpenedPopupCloserPlusDayNight");
  engine::Register<MenuController>("NelvaTravel.UI.MenuController");
  engine::Register<MenuControllerItem>("NelvaTravel.UI.MenuControllerItem");
  engine::Register<UI_Billboard>("NelvaTravel.UI.UI_Billboard");
  engine::Register<UI_AspectRatioFitterSetter>("NelvaTravel.UI.UI_AspectRatioFitterSetter");
  engine::Register<UI_AvatarSetter>("NelvaTeam.UI.UI_AvatarSetter");
  engine::Register<FeedBackMultiCaller>("NelvaTravel.UI.FeedBackMultiCaller");
}

}  // namespace nelva
