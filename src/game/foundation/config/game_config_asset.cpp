/*
 * Tells the serializer which JSON keys the base configuration has, and works out where a stored
 * file lies. Each Describe binds keys to members, and GameConfigAsset's chains to ParseableAsset,
 * so `json_version` comes ahead of `platforms` when the asset is written.
 */
#include "game/foundation/config/game_config_asset.h"

#include "device/files.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

void GameConfigAsset::TestABItem::Describe(engine::TypeBuilder<TestABItem>& type) {
  type.Field("idx", &TestABItem::idx)
      .Field("min", &TestABItem::min)
      .Field("max", &TestABItem::max)
      .Field("force", &TestABItem::force)
      .Field("testId", &TestABItem::testId);
}

void GameConfigAsset::PlatformConfig::Describe(engine::TypeBuilder<PlatformConfig>& type) {
  type.Field("platform", &PlatformConfig::platform)
      .Field("forceUpdate", &PlatformConfig::forceUpdate)
      .Field("testAbConfig", &PlatformConfig::testAbConfig);
}

void GameConfigAsset::Describe(engine::TypeBuilder<GameConfigAsset>& type) {
  type.Base<ParseableAsset>().Field("platforms", &GameConfigAsset::platforms);
}

std::string GameConfigAsset::GetStoredDataFolder(const std::string& file) {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  if (!files) {
    engine::Log::Error("the private data folder is unknown: no Files service is set");
    return file;
  }
  if (file.empty()) {
    std::string folder = files->PathOf("");
    // The trailing slash is dropped, so "/data/app/" comes back as "/data/app". The emptiness test
    // must come first, because back() on an empty string is undefined.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
  }
  return files->PathOf(file);
}

}  // namespace nelva
