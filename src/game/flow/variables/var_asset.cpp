#include "game/flow/variables/var_asset.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

void VarGroupAsset::Describe(engine::TypeBuilder<VarGroupAsset>& type) { type.Base<IDAsset>(); }

void VarAsset::Describe(engine::TypeBuilder<VarAsset>& type) {
  type.Base<IDAsset>()
      .Field("_varType", &VarAsset::_varType)
      .Field("_group", &VarAsset::_group)
      .Field("_defaultValue", &VarAsset::_defaultValue)
      .Field("BackColor", &VarAsset::BackColor)
      .Field("TimedRange", &VarAsset::TimedRange)
      .Field("GetAssetType", &VarAsset::GetAssetType)
      .Field("GetCustomDescription", &VarAsset::GetCustomDescription);
}

std::span<IContentParameter* const> VarAsset::Parameters() {
  if (!_currentParam1s[0]) _currentParam1s[0] = this;
  return _currentParam1s;
}

// The default is authored by what it holds ({"_defaultValue": 0}); the declared kind is what counts. A whole
// number for a FLOAT variable is that number; any other literal of another kind cannot be read as the declared one.
void VarAsset::OnEnabled() {
  const VarType written = _defaultValue._varType;
  _defaultValue._varType = _varType;
  if (written == _varType || written == VarType::NOT_SET) return;
  if (written == VarType::INT && _varType == VarType::FLOAT) {
    _defaultValue._floatValue = static_cast<float>(_defaultValue._intValue);
    _defaultValue._intValue = 0;
    return;
  }
  engine::Log::Error("{} is a {} variable, but its default is written as a {}: it starts at the {} default", Name(),
                     VarTypeName(_varType), VarTypeName(written), VarTypeName(_varType));
  _defaultValue = ValueData::Create(_varType);
}

}  // namespace nelva
