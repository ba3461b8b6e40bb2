/*
 * Registers the hotspot and card types with the engine, each under an explicit string that does
 * not follow the C++ name, so renaming a class here leaves its registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/shell/hotspots/cards_manager.h"
#include "game/shell/hotspots/hot_spot_ar_popup.h"
#include "game/shell/hotspots/hot_spots_manager.h"
#include "game/shell/hotspots/ui_popup_hotspot_info.h"

namespace nelva {

void RegisterHotspotPopupTypes() {
  engine::Register<HotSpotsManager>("NelvaTravel.HotSpots.HotSpotsManager");
  engine::Register<HotSpotArPopUp>("NelvaTravel.HotSpots.HotSpotArPopUp");
  engine::Register<UI_Popup_Hotspot_Info>("NelvaTravel.UI.UI_Popup_Hotspot_Info");
  engine::Register<CardsManager>("NelvaTravel.Cards.CardsManager");
  engine::Register<CardConfig>("NelvaTravel.Cards.CardConfig");
}

}  // namespace nelva
