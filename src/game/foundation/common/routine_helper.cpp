#include "game/foundation/common/routine_helper.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void RoutineHelper::Describe(engine::TypeBuilder<RoutineHelper>& type) { type.Base<engine::Component>(); }

engine::RoutineHandle Extensions::StartRoutine(engine::Routine routine) {
  engine::Engine& engine = engine::Engine::Current();
  // The helper belongs to the running engine, so a new run makes its own.
  std::vector<RoutineHelper*> helpers = engine.FindAll<RoutineHelper>();
  RoutineHelper* helper = helpers.empty() ? nullptr : helpers.front();
  if (!helper) {
    engine::SceneObject* host = engine.CreateObject("RoutineHelper");
    engine.DontDestroyOnLoad(host);
    helper = host->AddComponent<RoutineHelper>();
  }
  return helper->StartRoutine(std::move(routine));
}

}  // namespace nelva
