/*
 * Binds each advert class to the text name it is registered under; the names are separate
 * literals, so renaming a class in C++ leaves its registered name unchanged.
 */
#include "engine/content/describe.h"
#include "game/services/ads/ad_provider.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/ads_manager_initializer.h"

namespace nelva {

void RegisterAdsTypes() {
  engine::Register<AdsManager>("NelvaTeam.Ads.AdsManager");
  engine::Register<AdProvider>("NelvaTeam.Ads.AdProvider");
  engine::Register<NVAdsManager>("NelvaTravel.Ads.NVAdsManager");
  engine::Register<KidsVideoAdProvider>("NelvaTravel.Ads.KidsVideoAdProvider");
  engine::Register<AdsManagerInitializer>("AdsManagerInitializer");
}

}  // namespace nelva
