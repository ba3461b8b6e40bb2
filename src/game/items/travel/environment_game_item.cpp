/*
 * Describes a destination's fields to the engine by name and builds its title key on first use.
 * The rest of the class is plain read access in the header. The cached key is itself a described
 * field, so it is part of the item's data like the others.
 */
#include "game/items/travel/environment_game_item.h"

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/render/material.h"
#include "game/foundation/sound/sound_banks_config.h"
#include "game/foundation/sound/sound_event.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/item_keys.h"

namespace nelva {

void EnvironmentGameItem::Describe(engine::TypeBuilder<EnvironmentGameItem>& type) {
  type.Base<GameItem>()
      .Field("keyFormatName", &EnvironmentGameItem::keyFormatName)
      .Field("cachedKeyFormatName", &EnvironmentGameItem::cachedKeyFormatName)
      .Field("id", &EnvironmentGameItem::id)
      .Field("localizationId", &EnvironmentGameItem::localizationId)
      .Field("_thumbnail", &EnvironmentGameItem::_thumbnail)
      .Field("_icon", &EnvironmentGameItem::_icon)
      .Field("_thumbnail_item", &EnvironmentGameItem::_thumbnail_item)
      .Field("name", &EnvironmentGameItem::name)
      .Field("_tags", &EnvironmentGameItem::_tags)
      .Field("campSceneName", &EnvironmentGameItem::campSceneName)
      .Field("boardSceneName", &EnvironmentGameItem::boardSceneName)
      .Field("environmentSound", &EnvironmentGameItem::environmentSound)
      .Field("environmentSoundBanksConfig", &EnvironmentGameItem::environmentSoundBanksConfig)
      .Field("voEnvironmentSound", &EnvironmentGameItem::voEnvironmentSound)
      .Field("skybox", &EnvironmentGameItem::skybox)
      .Field("arenaHUDTemplate", &EnvironmentGameItem::arenaHUDTemplate)
      .Field("portalHUDTemplate", &EnvironmentGameItem::portalHUDTemplate)
      .Field("characterPositionOnBoard", &EnvironmentGameItem::characterPositionOnBoard)
      .Field("characterPositionOnCamp", &EnvironmentGameItem::characterPositionOnCamp)
      .Field("characterRotation", &EnvironmentGameItem::characterRotation);
}

const std::string& EnvironmentGameItem::GetNameKey() {
  // An empty cache means "not built yet", so a key that is already there is returned as it stands,
  // and later changes to the format or the localisation id no longer reach it. With the default
  // format, the id "Blue Bay" gives "TITLETEXT_Blue Bay". The reference points at the item's own
  // field, so it must not outlive the item.
  if (cachedKeyFormatName.empty()) cachedKeyFormatName = item_keys::Format(keyFormatName, localizationId);
  return cachedKeyFormatName;
}

}  // namespace nelva
