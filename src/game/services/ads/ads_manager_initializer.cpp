/*
 * Runs the advert manager's initialisation as a start-up item: it passes `FinishInit` as the
 * callback, which reports the item as finished if anyone listens.
 */
#include "game/services/ads/ads_manager_initializer.h"

#include "engine/content/describe.h"
#include "game/services/ads/ads_manager.h"

namespace nelva {

void AdsManagerInitializer::Describe(engine::TypeBuilder<AdsManagerInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("adsManager", &AdsManagerInitializer::adsManager);
}

void AdsManagerInitializer::Init() { adsManager->Init({this, &AdsManagerInitializer::FinishInit}); }

void AdsManagerInitializer::FinishInit() {
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
