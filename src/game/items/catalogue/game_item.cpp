/*
 * Describes the three authored fields of a catalogue item to the type builder, on top of the asset
 * base.
 */
#include "game/items/catalogue/game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void GameItem::Describe(engine::TypeBuilder<GameItem>& type) {
  type.Base<engine::Asset>()
      .Field("_enabled", &GameItem::_enabled)
      .Field("_availableByDefault", &GameItem::_availableByDefault)
      .Field("_typeID", &GameItem::_typeID);
}

}  // namespace nelva
