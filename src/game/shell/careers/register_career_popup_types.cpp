/*
 * Registers the career and item popup components, each under a string made of the NelvaTravel.UI
 * prefix and the name of its C++ class. The compiler checks the type but not the string, so the
 * two have to be kept in step by hand.
 */
#include "engine/content/describe.h"
#include "game/shell/careers/ui_career_configurator_no_tags.h"
#include "game/shell/careers/ui_popup_item_unlocked.h"
#include "game/shell/careers/ui_popup_item_unlocked_launcher.h"
#include "game/shell/careers/ui_popup_new_career.h"
#include "game/shell/careers/ui_popup_next_career.h"
#include "game/shell/careers/ui_popup_outfit_info.h"
#include "game/shell/careers/ui_popup_travel_guide_careers_controller.h"

namespace nelva {

void RegisterCareerPopupTypes() {
  engine::Register<UI_Popup_TravelGuide_CareersController>("NelvaTravel.UI.UI_Popup_TravelGuide_CareersController");
  engine::Register<UI_Career_Configurator_NoTags>("NelvaTravel.UI.UI_Career_Configurator_NoTags");
  engine::Register<UI_Popup_New_Career>("NelvaTravel.UI.UI_Popup_New_Career");
  engine::Register<UI_Popup_Outfit_Info>("NelvaTravel.UI.UI_Popup_Outfit_Info");
  engine::Register<UI_Popup_Next_Career>("NelvaTravel.UI.UI_Popup_Next_Career");
  engine::Register<UI_PopupItemUnlockedLauncher>("NelvaTravel.UI.UI_PopupItemUnlockedLauncher");
  engine::Register<UI_Popup_ItemUnlocked>("NelvaTravel.UI.UI_Popup_ItemUnlocked");
  // This type is declared beside its base in ui_popup_item_unlocked.h, so it has no include of its
  // own.
  engine::Register<UI_Popup_Item_Info>("NelvaTravel.UI.UI_Popup_Item_Info");
}

}  // namespace nelva
