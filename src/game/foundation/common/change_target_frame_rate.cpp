#include "game/foundation/common/change_target_frame_rate.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void ChangeTargetFrameRate::Describe(engine::TypeBuilder<ChangeTargetFrameRate>& type) {
  type.Base<engine::Component>().Field("targetFrameRate", &ChangeTargetFrameRate::targetFrameRate);
}

void ChangeTargetFrameRate::OnFirstFrame() { engine::Engine::Current().time.targetFrameRate = targetFrameRate; }

}  // namespace nelva
