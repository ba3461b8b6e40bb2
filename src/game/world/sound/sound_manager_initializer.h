#pragma once
// The sound manager's start-up item. It finishes when the first bank of the default configuration has answered,
// successfully or not, or at once when that configuration asks for no bank; then it starts the sound broadcaster,
// which needs the banks. Without a manager it logs an error and finishes, so that start-up goes on. The
// broadcaster may be null.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class SoundManager;
class SoundEventBroadcaster;

class SoundManagerInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<SoundManagerInitializer>& type);

  void Init() override;
  /// Reports to the handler, then starts the broadcaster.
  void FinishInit() override;

  engine::Ref<SoundManager> manager;
  engine::Ref<SoundEventBroadcaster> soundBroadcaster;
};

}  // namespace nelva
