#include "game/foundation/config/app_config_versions_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void AppConfigVersionsAsset::VersionInfo::Describe(engine::TypeBuilder<VersionInfo>& type) {
  type.Field("versionType", &VersionInfo::versionType).Field("configURL", &VersionInfo::configURL);
}

void AppConfigVersionsAsset::Describe(engine::TypeBuilder<AppConfigVersionsAsset>& type) {
  type.Base<engine::Asset>()
      .Field("currentVersionType", &AppConfigVersionsAsset::currentVersionType)
      .Field("versions", &AppConfigVersionsAsset::versions);
}

const AppConfigVersionsAsset::VersionInfo* AppConfigVersionsAsset::GetVersionInfo(VersionType vType) const {
  for (const VersionInfo& info : versions) {
    if (info.versionType == vType) return &info;
  }
  return nullptr;
}

std::optional<std::string> AppConfigVersionsAsset::GetConfigURL() const {
  const VersionInfo* info = GetVersionInfo(currentVersionType);
  if (!info) return std::nullopt;
  return info->configURL;
}

}  // namespace nelva
