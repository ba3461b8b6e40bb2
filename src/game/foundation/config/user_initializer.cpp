/*
 * Runs the load of the player's data as a start-up step; CheckLocalData is a plain call, so the
 * load is over before FinishInit reports completion.
 */
#include "game/foundation/config/user_initializer.h"

#include <exception>

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

void UserInitializer::Describe(engine::TypeBuilder<UserInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("_userData", &UserInitializer::_userData);
}

void UserInitializer::Init() {
  InitWrapperItemBase::Init();
  try {
    if (_userData) {
      _userData->CheckLocalData();
    } else {
      engine::Log::Error("{} has no user data to read (_userData is not set)", DebugName());
    }
  } catch (const std::exception& error) {
    engine::Log::Error("{} could not read the user data: {}", DebugName(), error.what());
  }
  // Reached also after a missing asset or a caught exception, so start-up can go on with the
  // values the asset holds.
  FinishInit();
}

}  // namespace nelva
