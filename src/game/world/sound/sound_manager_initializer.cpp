/*
 * Runs the sound manager's Init as one start-up step and hands it FinishInit as the callback, so
 * the step ends when the manager calls back and not when Init returns.
 */
#include "game/world/sound/sound_manager_initializer.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/world/sound/sound_event_broadcaster.h"
#include "game/world/sound/sound_manager.h"

namespace nelva {

void SoundManagerInitializer::Describe(engine::TypeBuilder<SoundManagerInitializer>& type) {
  type.Base<InitWrapperItemBase>()
      .Field("manager", &SoundManagerInitializer::manager)
      .Field("soundBroadcaster", &SoundManagerInitializer::soundBroadcaster);
}

void SoundManagerInitializer::Init() {
  InitWrapperItemBase::Init();
  SoundManager* live = manager.Get();
  if (!live) {
    engine::Log::Error("{} has no sound manager to start (manager is not set)", DebugName());
    // The manager would have made this call, so without one the step is finished by hand; a
    // broadcaster that is set is still started.
    FinishInit();
    return;
  }
  live->Init({this, &SoundManagerInitializer::FinishInit}, OwnerRef());
}

void SoundManagerInitializer::FinishInit() {
  InitWrapperItemBase::FinishInit();
  if (SoundEventBroadcaster* broadcaster = soundBroadcaster.Get()) broadcaster->Init();
}

}  // namespace nelva
