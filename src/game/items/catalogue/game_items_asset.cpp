/*
 * Holds the catalogue's non-template half: the field descriptions, the name test that the header's
 * lookups run on a group before they pick an item from it, and the throw behind its typed lists.
 */
#include "game/items/catalogue/game_items_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void GameItemsAsset::GameItemsGroup::Describe(engine::TypeBuilder<GameItemsGroup>& type) {
  type.Field("_typeEnum", &GameItemsGroup::_typeEnum).Field("_gameItems", &GameItemsGroup::_gameItems);
}

bool GameItemsAsset::GameItemsGroup::HasGameItem(std::string_view id) const {
  for (const engine::Ref<GameItem>& item : _gameItems) {
    // A null entry is skipped, so an unset reference in a group does not stop a lookup by name.
    if (const GameItem* found = item.Get(); found && found->GameItemID() == id) return true;
  }
  return false;
}

void GameItemsAsset::Describe(engine::TypeBuilder<GameItemsAsset>& type) {
  type.Base<engine::Asset>().Field("_gameItems", &GameItemsAsset::_gameItems);
}

void GameItemsAsset::Init(engine::Callback<> handleFinishInit) { handleFinishInit(); }

void GameItemsAsset::ThrowCast(const GameItem& item) {
  throw GameItemCastError("the game item " + item.GameItemID() + " is not of the kind its group's list asks for");
}

}  // namespace nelva
