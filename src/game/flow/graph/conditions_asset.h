#pragma once
// The base of graph tests: whether a condition holds now for one use, inside and outside the use's window.

#include "game/flow/graph/sm_content_asset.h"

namespace nelva {

class ConditionsAsset : public SMContentAsset {
 public:
  static void Describe(engine::TypeBuilder<ConditionsAsset>& type);

  bool HasCustomIcon() const override { return true; }
  std::string IconFileName() const override { return "ConditionsAsset Icon"; }
  /// An editor flag.
  virtual bool HasValue() const { return false; }

  bool CheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                      float nTime) {
    return OnCheckCondition(node, data, values, window, time, nTime);
  }
  /// Does the condition hold now for this use; false here.
  virtual bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window,
                                float time, float nTime);
  /// The answer while the use is outside its window; false here.
  virtual bool CheckConditionOutside(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window,
                                     float time, float nTime);
};

}  // namespace nelva
