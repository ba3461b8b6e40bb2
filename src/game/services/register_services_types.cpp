/*
 * Registers the services' types, one call per service.
 */
#include "game/services/register_services_types.h"

namespace nelva {

void RegisterServicesTypes() {
  RegisterAnalyticsTypes();
  RegisterAdsTypes();
  RegisterCrossPromotionTypes();
}

}  // namespace nelva
