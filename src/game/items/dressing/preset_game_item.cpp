/*
 * Describes the preset's fields beside those of the base item, so that content can fill them by
 * name. Values are not checked here; readers must expect empty references and lists.
 */
#include "game/items/dressing/preset_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void PresetGameItem::Describe(engine::TypeBuilder<PresetGameItem>& type) {
  type.Base<GameItem>()
      .Field("_presetCategory", &PresetGameItem::_presetCategory)
      .Field("_template", &PresetGameItem::_template)
      .Field("_baseColor", &PresetGameItem::_baseColor)
      .Field("_maskTexture", &PresetGameItem::_maskTexture)
      .Field("_usedSlots", &PresetGameItem::_usedSlots)
      .Field("_thumbnail", &PresetGameItem::_thumbnail)
      .Field("_linked", &PresetGameItem::_linked);
}

}  // namespace nelva
