/*
 * Describes the kind asset and the field type that stores a kind, and ties the two together:
 * GetEnumType answers with the asset's type info.
 */
#include "game/items/catalogue/game_item_type.h"

#include "engine/content/describe.h"

namespace nelva {

void GameItemType::Describe(engine::TypeBuilder<GameItemType>& type) {
  type.Base<AssetValue>().Field("_description", &GameItemType::_description);
}

void GameItemTypeEnum::Describe(engine::TypeBuilder<GameItemTypeEnum>& type) { type.Base<AssetEnum>(); }

const engine::TypeInfo& GameItemTypeEnum::GetEnumType() const { return engine::TypeOf<GameItemType>(); }

}  // namespace nelva
