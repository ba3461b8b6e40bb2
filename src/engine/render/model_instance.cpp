/*
 * Hands its owner to the model on waking, as parent of the built nodes; an unset reference builds
 * nothing.
 */
#include "engine/render/model_instance.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace engine {

void ModelInstance::Describe(TypeBuilder<ModelInstance>& type) { type.Base<Component>().Field("model", &ModelInstance::model); }

void ModelInstance::OnWake() {
  if (Model* shown = model.Get()) shown->Instantiate(Engine::Current(), &Owner());
}

}  // namespace engine
