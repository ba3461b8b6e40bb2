/*
 * Registers a default item's slots and the preset that fills them, on top of the GameItem fields.
 */
#include "game/items/dressing/default_preset_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void DefaultPresetGameItem::Describe(engine::TypeBuilder<DefaultPresetGameItem>& type) {
  type.Base<GameItem>()
      .Field("_slots", &DefaultPresetGameItem::_slots)
      .Field("_defaultGameItem", &DefaultPresetGameItem::_defaultGameItem);
}

}  // namespace nelva
