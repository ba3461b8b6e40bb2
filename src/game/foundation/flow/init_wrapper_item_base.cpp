/*
 * Logs both ends of an item's start-up and passes the end on through OnFinish; Init does not call
 * FinishInit here, so a handler's wave stays open until something else does.
 */
#include "game/foundation/flow/init_wrapper_item_base.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void InitWrapperItemBase::Describe(engine::TypeBuilder<InitWrapperItemBase>& type) {
  type.Base<engine::Component>()
      .Field("_dependences", &InitWrapperItemBase::_dependences)
      .Method("Init", &InitWrapperItemBase::Init)
      .Method("FinishInit", &InitWrapperItemBase::FinishInit);
}

void InitWrapperItemBase::Init() { engine::Log::Info("{} started init", Owner().Name()); }

void InitWrapperItemBase::FinishInit() {
  engine::Log::Info("{} finished init", Owner().Name());
  // Nothing listens when the item is started outside a handler.
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
