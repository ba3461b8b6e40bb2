/*
 * Describes the item's colour value to the engine on top of the GameItem fields.
 */
#include "game/items/catalogue/color_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void ColorGameItem::Describe(engine::TypeBuilder<ColorGameItem>& type) {
  type.Base<GameItem>().Field("_colorValue", &ColorGameItem::_colorValue);
}

}  // namespace nelva
