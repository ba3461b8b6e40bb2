/*
 * Registers the guide's component types, and the tab entry nested in the guide popup, with the
 * engine under string names. Nothing is registered until RegisterGuideTypes is called.
 */
#include "engine/content/describe.h"
#include "game/shell/guide/activate_object_on_notification_set.h"
#include "game/shell/guide/travel_guide_action_back.h"
#include "game/shell/guide/travel_guide_notification_manager.h"
#include "game/shell/guide/ui_item.h"
#include "game/shell/guide/ui_popup_travel_guide.h"
#include "game/shell/guide/ui_popup_travel_guide_items_controller.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"
#include "game/shell/guide/ui_travel_guide_opener.h"

namespace nelva {

void RegisterGuideTypes() {
  // The names are spelled out apart from the C++ ones, with prefixes that differ from the
  // namespace here, so renaming a class leaves its registered name as it was. Anything that refers
  // to a type by this string depends on its exact spelling.
  engine::Register<TravelGuideNotificationManager>("NelvaTravel.Notifications.TravelGuideNotificationManager");
  engine::Register<ActivateObjectOnNotificationSet>("NelvaTravel.Notifications.ActivateObjectOnNotificationSet");
  engine::Register<UI_Popup_TravelGuide>("NelvaTravel.UI.UI_Popup_TravelGuide");
  engine::Register<TravelGuideActionBack>("NelvaTravel.UI.TravelGuideActionBack");
  // A nested type is registered on its own, with a dot where C++ writes "::".
  engine::Register<UI_Popup_TravelGuide::TGTab>("NelvaTravel.UI.UI_Popup_TravelGuide.TGTab");
  engine::Register<UI_Popup_TravelGuide_TabController>("NelvaTravel.UI.UI_Popup_TravelGuide_TabController");
  engine::Register<UI_TravelGuide_Opener>("NelvaTravel.UI.UI_TravelGuide_Opener");
  engine::Register<UI_Popup_TravelGuide_ItemsController>("NelvaTravel.UI.UI_Popup_TravelGuide_ItemsController");
  engine::Register<UI_Item>("NelvaTravel.UI.UI_Item");
}

}  // namespace nelva
