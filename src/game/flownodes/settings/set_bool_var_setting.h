#pragma once
// Writes the bool in values[1] to the player's own store under the variable in values[0], as a new BOOL value:
// a fresh variable gets it, an existing entry takes the bool only when it is of kind BOOL. Without a variable
// nothing is written.

#include "game/flow/graph/state_setting_asset.h"
#include "game/flownodes/content_parameter.h"

namespace nelva {

class SetBoolVarSetting : public StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<SetBoolVarSetting>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                           float nTime) override;

  ContentParameters _params{ContentParameter(VarType::ASSET, "VarAsset", true, "Variable"),
                            ValueParameter(VarType::BOOL, "Value")};
};

}  // namespace nelva
