/*
 * Start-up item whose provider restores progress before OnFinish is called, so whoever reacts to
 * OnFinish already finds the finished steps in the database.
 */
#include "game/flow/tutorial/ftue_step_initializer.h"

#include "engine/content/describe.h"

namespace nelva {

void FtueStepInitializer::Describe(engine::TypeBuilder<FtueStepInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("_ftueStepProvider", &FtueStepInitializer::_ftueStepProvider);
}

void FtueStepInitializer::Init() {
  InitWrapperItemBase::Init();
  _ftueStepProvider->Init();
  FinishInit();
}

void FtueStepInitializer::FinishInit() { OnFinish(this); }

}  // namespace nelva
