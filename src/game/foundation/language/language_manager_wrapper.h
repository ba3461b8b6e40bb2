#pragma once
// The start-up item of the language service. It finishes when the string tables report the language chosen at
// start-up, and writes no start or finish line of its own: the service reports through its callback. It reports
// whatever happens: without a manager, or when the service cannot choose a language, it logs an error and reports
// at once.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class NVLanguageManager;

class LanguageManagerWrapper : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<LanguageManagerWrapper>& type);

  void Init() override;
  void FinishInit() override;

  engine::Ref<NVLanguageManager> manager;
};

}  // namespace nelva
