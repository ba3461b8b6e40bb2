#include "game/flow/variables/var_asset.h"

#include "engine/content/describe.h"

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

// The default is authored by what it holds ({"_defaultValue": 0}); the declared kind is what counts.
void VarAsset::OnEnabled() { _defaultValue._varType = _varType; }

}  // namespace nelva
