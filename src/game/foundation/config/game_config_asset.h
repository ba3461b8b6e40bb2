#pragma once
// The base of configuration assets, filled at start-up by a configuration parser from "_config.json" or a
// download. Lives as long as the engine. Only `platforms` is common to every game; neither it nor its
// entries' switches are read by any code, but they are carried so that the file keeps its shape.

#include <array>
#include <string>
#include <vector>

#include "engine/content/serializer.h"
#include "game/foundation/config/parseable_asset.h"

namespace nelva {

class GameConfigAsset : public ParseableAsset {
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
    bool forceUpdate = false;
    std::vector<TestABItem> testAbConfig;
  };

  static void Describe(engine::TypeBuilder<GameConfigAsset>& type);

  /// Where `file` is (or would be) in the application's private data folder; the folder itself when `file` is
  /// empty. For logs and tools: files there are read and written by name through the device's Files service.
  static std::string GetStoredDataFolder(const std::string& file);

  std::vector<PlatformConfig> platforms;
};

constexpr std::array<engine::EnumName, 3> EnumNames(GameConfigAsset::GamePlatform) {
  return {{{"GOOGLEPLAY", 0}, {"IOS", 1}, {"AMAZON", 2}}};
}

}  // namespace nelva
