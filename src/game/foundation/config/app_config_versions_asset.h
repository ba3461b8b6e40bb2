#pragma once
// The build type and the configuration download address of each build type. Lives as long as the engine; an
// empty address, or none for the current build type, means that no download is made.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class AppConfigVersionsAsset : public engine::Asset {
 public:
  enum class VersionType { RELEASE = 0, DEBUG = 1, RELEASE_TEST = 2 };

  struct VersionInfo {
    static void Describe(engine::TypeBuilder<VersionInfo>& type);
    VersionType versionType = VersionType::RELEASE;
    std::string configURL;
  };

  static void Describe(engine::TypeBuilder<AppConfigVersionsAsset>& type);

  /// The first entry of that build type; null when there is none. Valid until `versions` changes.
  const VersionInfo* GetVersionInfo(VersionType vType) const;
  /// The address of the current build type's entry; none when there is no entry.
  std::optional<std::string> GetConfigURL() const;

  VersionType currentVersionType = VersionType::RELEASE;  ///< also selects the analytics table
  std::vector<VersionInfo> versions;
};

constexpr std::array<engine::EnumName, 3> EnumNames(AppConfigVersionsAsset::VersionType) {
  return {{{"RELEASE", 0}, {"DEBUG", 1}, {"RELEASE_TEST", 2}}};
}

}  // namespace nelva
