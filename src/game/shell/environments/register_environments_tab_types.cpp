/*
 * Registers the destinations tab, its popup and the globe's pin with the engine under fixed type
 * names.
 */
#include "engine/content/describe.h"
#include "game/shell/environments/pin_behaviour.h"
#include "game/shell/environments/ui_environment.h"
#include "game/shell/environments/ui_popup_travel_guide_enviroments_controller.h"

namespace nelva {

void RegisterEnvironmentsTabTypes() {
  using Controller = UI_Popup_TravelGuide_EnviromentsController;
  engine::Register<Controller>("NelvaTravel.UI.UI_Popup_TravelGuide_EnviromentsController");
  // The two nested records are registered as types of their own, since the controller describes
  // `environments` and `outfits` as fields that hold them.
  engine::Register<Controller::Environment>("NelvaTravel.UI.UI_Popup_TravelGuide_EnviromentsController.Environment");
  engine::Register<Controller::Outfit>("NelvaTravel.UI.UI_Popup_TravelGuide_EnviromentsController.Outfit");
  engine::Register<UI_Environment>("NelvaTravel.UI.UI_Environment");
  engine::Register<PinBehaviour>("NelvaTravel.UI.PinBehaviour");
}

}  // namespace nelva
