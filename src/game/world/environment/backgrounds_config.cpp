/*
 * Describes the shared placement settings to the engine and finds environments by name. Both
 * existence checks rest on the same linear search, so they agree on what counts as a match.
 */
#include "game/world/environment/backgrounds_config.h"

#include "engine/content/describe.h"

namespace nelva {

void BackgroundsConfig::Describe(engine::TypeBuilder<BackgroundsConfig>& type) {
  type.Base<engine::Asset>()
      .Field("environment", &BackgroundsConfig::environment)
      .Field("positionOfPortal", &BackgroundsConfig::positionOfPortal)
      .Field("rotationOfPortal", &BackgroundsConfig::rotationOfPortal)
      .Field("arenaMinScale", &BackgroundsConfig::arenaMinScale)
      .Field("arenaMaxScale", &BackgroundsConfig::arenaMaxScale);
}

bool BackgroundsConfig::ExistsBackground(const std::string& name) const { return GetIndexOfBackground(name) >= 0; }

bool BackgroundsConfig::ExistsBackground(const std::string& name, engine::Ref<EnvironmentGameItem>& background) const {
  const int index = GetIndexOfBackground(name);
  // Written on a miss too: the caller's earlier reference is replaced by an empty one, not kept.
  background = index >= 0 ? environment[static_cast<std::size_t>(index)] : engine::Ref<EnvironmentGameItem>();
  return index >= 0;
}

int BackgroundsConfig::GetIndexOfBackground(const std::string& backgroundName) const {
  for (std::size_t i = 0; i < environment.size(); ++i) {
    const EnvironmentGameItem* item = environment[i].Get();
    // Null entries are skipped but still counted, so the result indexes the list directly: in
    // {null, "A", "A"} the name "A" gives 1.
    if (item && item->name == backgroundName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace nelva
