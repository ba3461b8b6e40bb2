/*
 * Copies a bool argument of the use into the player's store when the window opens.
 */
#include "game/flownodes/settings/set_bool_var_setting.h"

#include "engine/content/describe.h"
#include "game/flow/graph/i_sm_player.h"
#include "game/flownodes/use_values.h"

namespace nelva {

void SetBoolVarSetting::Describe(engine::TypeBuilder<SetBoolVarSetting>& type) { type.Base<StateSettingAsset>(); }

void SetBoolVarSetting::EnterExecutionRange(SMNodeBase&, ISMPlayer& data, const UseValues& values, const TimeRangeData&, float,
                                            float) {
  engine::Ref<VarAsset> var = ObjectAt<VarAsset>(values, 0);
  if (!var) return;
  ValueData value = ValueData::Create(VarType::BOOL);
  // A missing values[1] reads as false, so false is written rather than the variable being left as
  // it was.
  value.BoolValue(BoolAt(values, 1));
  data.SetValue(var, value);
}

}  // namespace nelva
