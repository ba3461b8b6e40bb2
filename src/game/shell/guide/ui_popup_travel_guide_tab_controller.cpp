/*
 * Registers the base tab controller as a component, with no fields or methods of its own.
 */
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

#include "engine/content/describe.h"

namespace nelva {

void UI_Popup_TravelGuide_TabController::Describe(engine::TypeBuilder<UI_Popup_TravelGuide_TabController>& type) {
  type.Base<engine::Component>();
}

}  // namespace nelva
