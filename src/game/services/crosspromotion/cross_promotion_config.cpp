/*
 * Describes the cross-promotion assets to the engine and answers two questions about a promoted
 * app: whether it is still on the available list, and whether the phone has it. The handler uses
 * both answers to maintain that list.
 */
#include "game/services/crosspromotion/cross_promotion_config.h"

#include <algorithm>

#include "device/installed_apps.h"
#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void CrossPromotionApp::Describe(engine::TypeBuilder<CrossPromotionApp>& type) {
  type.Base<DescribedAsset>()
      .Field("bundleId", &CrossPromotionApp::bundleId)
      .Field("urlScheme", &CrossPromotionApp::urlScheme)
      .Field("iOSStoreUrl", &CrossPromotionApp::iOSStoreUrl)
      .Field("googleStoreUrl", &CrossPromotionApp::googleStoreUrl)
      .Field("amazonStoreUrl", &CrossPromotionApp::amazonStoreUrl)
      .Field("createUrlScheme", &CrossPromotionApp::createUrlScheme);
}

void CrossPromotionConfig::Describe(engine::TypeBuilder<CrossPromotionConfig>& type) {
  // AvailableCrossPromotions is left undescribed because it is run-time state, cleared when the
  // asset is enabled and filled by the handler.
  type.Base<DescribedAsset>().Field("crossPromoApps", &CrossPromotionConfig::crossPromoApps);
}

// Compares references, not bundle ids. An empty list gives false for any app.
bool CrossPromotionConfig::IsAvailable(const engine::Ref<CrossPromotionApp>& app) const {
  return std::ranges::find(AvailableCrossPromotions, app) != AvailableCrossPromotions.end();
}

void NVCrossPromotionUtilities::Describe(engine::TypeBuilder<NVCrossPromotionUtilities>& type) {
  type.Base<DescribedAsset>()
      .Field("prefKeyPopUpZUVO", &NVCrossPromotionUtilities::prefKeyPopUpZUVO)
      .Field("zuvoInstalledPopUp", &NVCrossPromotionUtilities::zuvoInstalledPopUp);
}

// Without the query service the answer is false, so an app counts as not installed and stays
// promoted.
bool IsAppInstalled(const CrossPromotionApp& app) {
  const device::InstalledApps* apps = engine::Engine::Current().Service<device::InstalledApps>();
  return apps && apps->IsInstalled(app.BundleId());
}

}  // namespace nelva
