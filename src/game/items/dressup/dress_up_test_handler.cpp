/*
 * On the first frame the entity gets its definition before it is initialised, and is then loaded
 * with an empty argument on top of that definition.
 */
#include "game/items/dressup/dress_up_test_handler.h"

#include "engine/content/describe.h"

namespace nelva {

void DressUpTestHandler::Describe(engine::TypeBuilder<DressUpTestHandler>& type) {
  type.Base<engine::Component>()
      .Field("dressable", &DressUpTestHandler::dressable)
      .Field("definition", &DressUpTestHandler::definition);
}

void DressUpTestHandler::OnFirstFrame() {
  dressable->SetDefinition(definition);
  dressable->Init();
  dressable->Load({});
}

}  // namespace nelva
