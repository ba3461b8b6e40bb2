#include "game/flow/tutorial/nv_ftue_small_step.h"

#include "engine/content/describe.h"

namespace nelva {

void NVFTUEStepCategory::Describe(engine::TypeBuilder<NVFTUEStepCategory>& type) { type.Base<DescribedAsset>(); }

void NVFTUESmallStep::Describe(engine::TypeBuilder<NVFTUESmallStep>& type) {
  type.Base<DescribedAsset>()
      .Field("id", &NVFTUESmallStep::id)
      .Field("stepName", &NVFTUESmallStep::stepName)
      .Field("category", &NVFTUESmallStep::category);
}

}  // namespace nelva
