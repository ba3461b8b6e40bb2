/*
 * Gives the engine the start-up components, pairing each C++ type with a registered name.
 */
#include "engine/content/describe.h"
#include "game/shell/entry/action_on_enable.h"
#include "game/shell/entry/entrypoint.h"
#include "game/shell/entry/game_state_ui_controller.h"
#include "game/shell/entry/loading_scene_handler.h"
#include "game/shell/entry/permission_popup_variants.h"
#include "game/shell/entry/store_review.h"
#include "game/shell/entry/windows_manager_controller.h"
#include "game/shell/register_shell_types.h"

namespace nelva {

// The names are written out rather than derived from the classes: their prefixes vary and none
// matches the C++ namespace. Renaming a class therefore leaves its registered name unchanged, and
// a name should be copied, not inferred from its neighbours.
void RegisterEntryTypes() {
  engine::Register<Entrypoint>("NelvaTravel.Entrypoint");
  engine::Register<UI_Popup_Camera_Permissions_03>("NelvaTravel.UI.UI_Popup_Camera_Permissions_03");
  engine::Register<UI_Popup_Save_Permission_02>("NelvaTravel.UI.UI_Popup_Save_Permission_02");
  engine::Register<GameStateUIController>("NelvaTravel.UI.GameStateUIController");
  // A subclass gets its own entry; registering its base does not cover it.
  engine::Register<SplashUIController>("NelvaTravel.UI.SplashUIController");
  engine::Register<WindowsManagerController>("NelvaTeam.FtueSystem.WindowsManagerController");
  engine::Register<LoadingSceneHandler>("NelvaTravel.LoadingSceneHandler");
  engine::Register<ActionOnEnable>("NelvaTeam.FtueSystem.ActionOnEnable");
  engine::Register<ActionOnDisable>("NelvaTeam.FtueSystem.ActionOnDisable");
  engine::Register<CheckUnlockedToCallReview>("NelvaTravel.CheckUnlockedToCallReview");
  engine::Register<IOSReviewRequest>("NelvaTravel.IOSReviewRequest");
}

}  // namespace nelva
