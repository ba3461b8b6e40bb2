/*
 * Registers the type with its base's fields and answers false to both tests, so a condition that
 * overrides neither does not hold inside or outside its window.
 */
#include "game/flow/graph/conditions_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void ConditionsAsset::Describe(engine::TypeBuilder<ConditionsAsset>& type) { type.Base<SMContentAsset>(); }

bool ConditionsAsset::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {
  return false;
}

bool ConditionsAsset::CheckConditionOutside(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {
  return false;
}

}  // namespace nelva
