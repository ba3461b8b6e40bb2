#include "game/foundation/language/language_manager_wrapper.h"

#include "engine/content/describe.h"
#include "game/foundation/language/nv_language_manager.h"

namespace nelva {

void LanguageManagerWrapper::Describe(engine::TypeBuilder<LanguageManagerWrapper>& type) {
  type.Base<InitWrapperItemBase>().Field("manager", &LanguageManagerWrapper::manager);
}

void LanguageManagerWrapper::Init() { manager->Init({this, &LanguageManagerWrapper::FinishInit}); }

void LanguageManagerWrapper::FinishInit() {
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
