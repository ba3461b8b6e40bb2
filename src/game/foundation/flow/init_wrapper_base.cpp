/*
 * Describes Init and FinishInit as callable methods and logs the start; Init does not lead to
 * FinishInit, so each needs its own call.
 */
#include "game/foundation/flow/init_wrapper_base.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void InitWrapperBase::Describe(engine::TypeBuilder<InitWrapperBase>& type) {
  type.Base<engine::Component>().Method("Init", &InitWrapperBase::Init).Method("FinishInit", &InitWrapperBase::FinishInit);
}

void InitWrapperBase::Init() { engine::Log::Info("{} init", Owner().Name()); }

}  // namespace nelva
