#include "game/foundation/common/persistent_scene_object.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void PersistentSceneObject::Describe(engine::TypeBuilder<PersistentSceneObject>& type) { type.Base<engine::Component>(); }

void PersistentSceneObject::OnWake() { engine::Engine::Current().DontDestroyOnLoad(&Owner()); }

}  // namespace nelva
