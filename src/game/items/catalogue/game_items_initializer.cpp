#include "game/items/catalogue/game_items_initializer.h"

#include "engine/content/describe.h"
#include "game/items/catalogue/game_items_asset.h"

namespace nelva {

void GameItemsInitializer::Describe(engine::TypeBuilder<GameItemsInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("_gameItemsAsset", &GameItemsInitializer::_gameItemsAsset);
}

void GameItemsInitializer::Init() {
  InitWrapperItemBase::Init();
  if (GameItemsAsset* catalogue = _gameItemsAsset.Get()) {
    catalogue->Init({this, &GameItemsInitializer::HandleFinishInit});
  }
}

void GameItemsInitializer::HandleFinishInit() { FinishInit(); }

}  // namespace nelva
