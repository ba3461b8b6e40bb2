/*
 * Describes the preset's character list and large thumbnail, and tests whether a character is
 * listed.
 */
#include "game/items/careers/nv_preset_game_item.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {

void NVPresetGameItem::Describe(engine::TypeBuilder<NVPresetGameItem>& type) {
  type.Base<QZPresetGameItem>()
      .Field("_availableForCharacters", &NVPresetGameItem::_availableForCharacters)
      .Field("_largeThumbnail", &NVPresetGameItem::_largeThumbnail);
}

bool NVPresetGameItem::IsAvailableFor(const engine::Ref<GameItem>& character) const {
  // The null test comes first because a null character would otherwise match a null entry in the
  // list.
  return character &&
         std::find(_availableForCharacters.begin(), _availableForCharacters.end(), character) != _availableForCharacters.end();
}

}  // namespace nelva
