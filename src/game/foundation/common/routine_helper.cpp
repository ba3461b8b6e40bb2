#include "game/foundation/common/routine_helper.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva {
namespace {

struct RoutineHost {
  engine::Ref<RoutineHelper> cHelper;
};

}  // namespace

void RoutineHelper::Describe(engine::TypeBuilder<RoutineHelper>& type) { type.Base<engine::Component>(); }

engine::Ref<RoutineHelper>& Extensions::cHelper() { return engine::Engine::Current().State<RoutineHost>().cHelper; }

engine::RoutineHandle Extensions::StartRoutine(engine::Routine routine) {
  engine::Ref<RoutineHelper>& helper = cHelper();
  if (!helper) {
    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject* host = engine.CreateObject("RoutineHelper");
    engine.DontDestroyOnLoad(host);
    helper = host->AddComponent<RoutineHelper>();
  }
  return helper->StartRoutine(std::move(routine));
}

}  // namespace nelva
