/*
 * Starts the catalogue and reports completion on both paths: through the catalogue's callback, or
 * directly after an error when no catalogue is set.
 */
#include "game/items/catalogue/game_items_initializer.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/items/catalogue/game_items_asset.h"

namespace nelva {

void GameItemsInitializer::Describe(engine::TypeBuilder<GameItemsInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("_gameItemsAsset", &GameItemsInitializer::_gameItemsAsset);
}

void GameItemsInitializer::Init() {
  // The base goes first because the catalogue calls back before its own Init returns, so
  // FinishInit is reached inside this function.
  InitWrapperItemBase::Init();
  if (GameItemsAsset* catalogue = _gameItemsAsset.Get()) {
    catalogue->Init({this, &GameItemsInitializer::HandleFinishInit});
  } else {
    engine::Log::Error("{} has no catalogue to start (_gameItemsAsset is not set)", DebugName());
    FinishInit();
  }
}

void GameItemsInitializer::HandleFinishInit() { FinishInit(); }

}  // namespace nelva
