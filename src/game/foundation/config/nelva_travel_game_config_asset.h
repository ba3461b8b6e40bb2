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
  // The game's entries are the base's with the store links added; the platform and the A/B entries are the same.
  using GamePlatform = GameConfigAsset::GamePlatform;
  using TestABItem = GameConfigAsset::TestABItem;

  struct PlatformConfig : GameConfigAsset::PlatformConfig {
    static void Describe(engine::TypeBuilder<PlatformConfig>& type);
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

}  // namespace nelva
