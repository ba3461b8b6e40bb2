/*
 * Describes the game's configuration keys and looks up the store links of the current platform.
 * The three link getters all go through CurrentPlatformConfig, which scans `nelvaTravelPlatforms`;
 * the inherited `platforms` list plays no part in it.
 */
#include "game/foundation/config/nelva_travel_game_config_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void NelvaTravelGameConfigAsset::PlatformConfig::Describe(engine::TypeBuilder<PlatformConfig>& type) {
  type.Base<GameConfigAsset::PlatformConfig>()
      .Field("rateUsUrl", &PlatformConfig::rateUsUrl)
      .Field("updateUrl", &PlatformConfig::updateUrl)
      .Field("EULA", &PlatformConfig::EULA);
}

void NelvaTravelGameConfigAsset::Describe(engine::TypeBuilder<NelvaTravelGameConfigAsset>& type) {
  type.Base<GameConfigAsset>()
      .Field("nelvaTravelPlatforms", &NelvaTravelGameConfigAsset::nelvaTravelPlatforms)
      .Field("supportUrl", &NelvaTravelGameConfigAsset::supportUrl)
      .Field("termsUrl", &NelvaTravelGameConfigAsset::termsUrl)
      .Field("videoAdsAvailable", &NelvaTravelGameConfigAsset::videoAdsAvailable);
}

const NelvaTravelGameConfigAsset::PlatformConfig* NelvaTravelGameConfigAsset::CurrentPlatformConfig() const {
  // The first match wins, so a second GOOGLEPLAY entry is never reached. The pointer goes into the
  // vector and holds only until `nelvaTravelPlatforms` is next changed.
  for (const PlatformConfig& config : nelvaTravelPlatforms) {
    if (config.platform == GetCurrentPlatform()) return &config;
  }
  return nullptr;
}

std::optional<std::string> NelvaTravelGameConfigAsset::GetRateUsUrl() const {
  const PlatformConfig* config = CurrentPlatformConfig();
  // An entry whose link is empty gives a present but empty string; only a missing entry gives
  // nullopt.
  return config ? std::optional(config->rateUsUrl) : std::nullopt;
}

std::optional<std::string> NelvaTravelGameConfigAsset::GetUpdateUrl() const {
  const PlatformConfig* config = CurrentPlatformConfig();
  return config ? std::optional(config->updateUrl) : std::nullopt;
}

std::optional<std::string> NelvaTravelGameConfigAsset::GetEULAUrl() const {
  const PlatformConfig* config = CurrentPlatformConfig();
  return config ? std::optional(config->EULA) : std::nullopt;
}

}  // namespace nelva
