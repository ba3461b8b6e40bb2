/*
 * Registers the assets and start-up items of the configuration code with the engine, each under a
 * fixed string name. Some names carry the "NelvaTeam.Config." prefix and others do not, so a name
 * cannot be derived from its class. Registration also matters to the JSON form:
 * ParseableAsset::JsonType looks for the registered type to find the concrete class's fields.
 */
#include "engine/content/describe.h"
#include "game/foundation/config/app_config_versions_asset.h"
#include "game/foundation/config/configuration_parser.h"
#include "game/foundation/config/file_parser.h"
#include "game/foundation/config/game_config_asset.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/config/parseable_asset.h"
#include "game/foundation/config/user_data_asset.h"
#include "game/foundation/config/user_initializer.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterConfigTypes() {
  // Registered ahead of GameConfigAsset and UserDataAsset, whose Describe functions name it as
  // their base.
  engine::Register<ParseableAsset>("ParseableAsset");
  engine::Register<FileParser>("FileParser");
  engine::Register<GameConfigAsset>("NelvaTeam.Config.GameConfigAsset");
  engine::Register<UserDataAsset>("NelvaTeam.Config.UserDataAsset");
  engine::Register<AppConfigVersionsAsset>("NelvaTeam.Config.AppConfigVersionsAsset");
  engine::Register<ConfigurationParser>("NelvaTeam.Config.ConfigurationParser");
  engine::Register<UserInitializer>("NelvaTeam.Config.UserInitializer");
  engine::Register<NelvaTravelUserConfigAsset>("NelvaTravelUserConfigAsset");
  engine::Register<NelvaTravelGameConfigAsset>("NelvaTravelGameConfigAsset");
}

}  // namespace nelva
