/*
 * Ties the cross-promotion classes to their engine names: shared ones under
 * NelvaTeam.CrossPromotion, the game's own under NelvaTravel.CrossPromotion.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/services/crosspromotion/cross_promotion_config.h"
#include "game/services/crosspromotion/cross_promotion_handler.h"
#include "game/services/crosspromotion/ui_popup_cross_promotion.h"

namespace nelva {

// The strings are independent of the C++ names, so renaming a class does not change what the
// engine calls it.
void RegisterCrossPromotionTypes() {
  engine::Register<CrossPromotionApp>("NelvaTeam.CrossPromotion.CrossPromotionApp");
  engine::Register<CrossPromotionConfig>("NelvaTeam.CrossPromotion.CrossPromotionConfig");
  // The event is registered through the event helper, matching the companions declared for it
  // beside its class.
  RegisterEventFamily<CrossPromotionAppInstaledGameEvent>("NelvaTeam.CrossPromotion.CrossPromotionAppInstaledGameEvent");
  engine::Register<CrossPromotionHandler>("NelvaTeam.CrossPromotion.CrossPromotionHandler");
  engine::Register<CrossPromotionElement>("NelvaTeam.CrossPromotion.CrossPromotionElement");
  // The base element and the game's version of it are registered separately, each under its own
  // name.
  engine::Register<NVCrossPromotionElement>("NelvaTravel.CrossPromotion.NVCrossPromotionElement");
  engine::Register<UI_Popup_CrossPromotion>("NelvaTravel.CrossPromotion.UI_Popup_CrossPromotion");
  engine::Register<NVCrossPromotionUtilities>("NelvaTravel.CrossPromotion.NVCrossPromotionUtilities");
  engine::Register<NVCrossPromotionMenuManager>("NelvaTravel.CrossPromotion.NVCrossPromotionMenuManager");
  engine::Register<CrossPromoButton>("NelvaTravel.CrossPromotion.CrossPromoButton");
}

}  // namespace nelva
