#pragma once
// The game's analytics account: write key, database, tables and the buffer's encryption phrase. The write key
// and the phrase are the account's own and are authored empty: the phone's settings supply them.

#include <string>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/config/app_config_versions_asset.h"

namespace nelva {

class NVAnalyticsUtils : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<NVAnalyticsUtils>& type);

  const std::string& ApiKey() const { return apiKey; }
  const std::string& DefaultDataBase() const { return defaultDataBase; }
  const std::string& DevTable() const { return devTable; }
  const std::string& LiveTable() const { return liveTable; }
  const std::string& EncryptionKey() const { return encryptionKey; }
  /// The live table in a release build, the development table otherwise.
  const std::string& GetTable() const;

  std::string apiKey;
  std::string defaultDataBase = "nelva_travel";
  std::string devTable = "all_events_dev";
  std::string liveTable = "all_events_live";
  std::string encryptionKey;
  engine::Ref<AppConfigVersionsAsset> appConfig;
};

}  // namespace nelva
