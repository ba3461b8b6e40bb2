/*
 * Runs the availability manager's start-up as one synchronous step: the base's `Init`, the
 * manager's `Init`, then the report through `FinishInit`, all within one call.
 */
#include "game/items/unlock/game_item_availability_init_wrapper.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/items/unlock/game_item_availability_manager.h"

namespace nelva {

void GameItemAvailabilityInitWrapper::Describe(engine::TypeBuilder<GameItemAvailabilityInitWrapper>& type) {
  type.Base<InitWrapperItemBase>().Field("_gameItemAvailManager", &GameItemAvailabilityInitWrapper::_gameItemAvailManager);
}

void GameItemAvailabilityInitWrapper::Init() {
  InitWrapperItemBase::Init();
  if (GameItemAvailabilityManager* manager = _gameItemAvailManager.Get()) {
    manager->Init();
  } else {
    engine::Log::Error("{} has no availability manager to start (_gameItemAvailManager is not set)", DebugName());
  }
  // Stands outside the branch so that both outcomes report; whoever waits on `OnFinish` would
  // otherwise wait forever.
  FinishInit();
}

void GameItemAvailabilityInitWrapper::FinishInit() {
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
