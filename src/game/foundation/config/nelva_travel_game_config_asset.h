#pragma once
// The game's configuration, filled from "_config.json" by the configuration parser and only read afterwards:
// store links per platform, the support address, the terms page and the video-advert switch. Lives as long
// as the engine. A link getter gives none when the current platform has no entry; its caller then opens nothing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/serializer.h"
#include "game/foundation/config/game_config_asset.h"

namespace nelva {

class NelvaTravelGameConfigAsset : public GameConfigAsset {
 public:
  enum class GamePlatform { GOOGLEPLAY = 0, IOS = 1, AMAZON = 2 };

  struct TestABItem {
    static void Describe(engine::TypeBuilder<TestABItem>& type);
    int idx = 0;
    int min = 0;
    int max = 0;
    bool force = false;
    std::string testId;
  };

  struct PlatformConfig {
    static void Describe(engine::TypeBuilder<PlatformConfig>& type);
    GamePlatform platform = GamePlatform::GOOGLEPLAY;
    bool forceUpdate = false;              ///< read by no code
    std::vector<TestABItem> testAbConfig;  ///< read by no code
    std::string rateUsUrl;
    std::string updateUrl;
    std::string EULA;
  };

  static void Describe(engine::TypeBuilder<NelvaTravelGameConfigAsset>& type);

  GamePlatform GetCurrentPlatform() const { return GamePlatform::GOOGLEPLAY; }
  std::optional<std::string> GetRateUsUrl() const;
  std::optional<std::string> GetUpdateUrl() const;
  std::optional<std::string> GetEULAUrl() const;
  std::string GetTermsUrl() const { return termsUrl; }

  std::vector<PlatformConfig> nelvaTravelPlatforms;
  std::string supportUrl;  ///< an e-mail address, used after "mailto:"
  std::string termsUrl;
  bool videoAdsAvailable = false;  ///< master switch of video adverts

 private:
  /// The first entry of the current platform, or null.
  const PlatformConfig* CurrentPlatformConfig() const;
};

constexpr std::array<engine::EnumName, 3> EnumNames(NelvaTravelGameConfigAsset::GamePlatform) {
  return {{{"GOOGLEPLAY", 0}, {"IOS", 1}, {"AMAZON", 2}}};
}

}  // namespace nelva
