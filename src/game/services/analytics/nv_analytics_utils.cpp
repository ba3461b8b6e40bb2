/*
 * Describes the analytics account's authored fields to the engine and picks the event table from
 * the build type.
 */
#include "game/services/analytics/nv_analytics_utils.h"

#include "engine/content/describe.h"

namespace nelva {

void NVAnalyticsUtils::Describe(engine::TypeBuilder<NVAnalyticsUtils>& type) {
  type.Base<DescribedAsset>()
      .Field("apiKey", &NVAnalyticsUtils::apiKey)
      .Field("defaultDataBase", &NVAnalyticsUtils::defaultDataBase)
      .Field("devTable", &NVAnalyticsUtils::devTable)
      .Field("liveTable", &NVAnalyticsUtils::liveTable)
      .Field("encryptionKey", &NVAnalyticsUtils::encryptionKey)
      .Field("appConfig", &NVAnalyticsUtils::appConfig);
}

// With no appConfig the development table is chosen. The result refers to this asset's own field,
// so it must not outlive the asset.
const std::string& NVAnalyticsUtils::GetTable() const {
  const bool release = appConfig && appConfig->currentVersionType == AppConfigVersionsAsset::VersionType::RELEASE;
  return release ? liveTable : devTable;
}

}  // namespace nelva
