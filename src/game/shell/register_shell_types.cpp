#include "game/shell/register_shell_types.h"

#include "engine/content/describe.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

// One function a part of the shell, each beside its types.
void RegisterPhotosTypes();
void RegisterGateTypes();

void RegisterShellTypes() {
  engine::Register<UI_Popup_TravelGuide_TabController>("NelvaTravel.UI.UI_Popup_TravelGuide_TabController");
  RegisterPhotosTypes();
  RegisterGateTypes();
}

}  // namespace nelva
