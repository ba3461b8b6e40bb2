#pragma once
// The start-up item that restores the tutorial's progress: it initialises its provider and reports at once,
// without the line that items write when they finish.

#include "engine/core/ref.h"
#include "game/flow/tutorial/ftue_step_provider.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class FtueStepInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<FtueStepInitializer>& type);

  void Init() override;
  void FinishInit() override;

  engine::Ref<FtueStepProvider> _ftueStepProvider;  ///< authored
};

}  // namespace nelva
