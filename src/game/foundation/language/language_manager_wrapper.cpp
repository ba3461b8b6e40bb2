#include "game/foundation/language/language_manager_wrapper.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/foundation/language/nv_language_manager.h"

namespace nelva {

void LanguageManagerWrapper::Describe(engine::TypeBuilder<LanguageManagerWrapper>& type) {
  type.Base<InitWrapperItemBase>().Field("manager", &LanguageManagerWrapper::manager);
}

void LanguageManagerWrapper::Init() {
  // Start-up goes on whatever happens: without a service there is nothing to wait for.
  if (!manager) {
    engine::Log::Error("{} has no language manager to start (manager is not set)", DebugName());
    FinishInit();
    return;
  }
  manager->Init({this, &LanguageManagerWrapper::FinishInit});
}

void LanguageManagerWrapper::FinishInit() {
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
