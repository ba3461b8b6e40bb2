#pragma once
// One typed variable: the key of a store entry and the value that an entry starts from. Once loaded, its default
// always has the declared kind. The group may be null; it only groups variables in the editor.

#include <array>
#include <string>

#include "engine/core/maths.h"
#include "game/flow/variables/parameter_provider.h"
#include "game/flow/variables/value_data.h"
#include "game/flow/variables/var_group_asset.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class IVarAsset {
 public:
  virtual ~IVarAsset() = default;
  virtual VarType GetVarType() const = 0;
};

class VarAsset : public IDAsset, public IParameterProvider, public IContentParameter, public IVarAsset {
 public:
  static void Describe(engine::TypeBuilder<VarAsset>& type);

  VarType GetVarType() const override { return _varType; }
  engine::Ref<VarGroupAsset> Group() const { return _group; }
  const ValueData& DefaultValue() const { return _defaultValue; }

  /// A one-element list holding the variable itself, made on first request.
  std::span<IContentParameter* const> Parameters() override;
  bool GetTypeFromAsset() const override { return false; }

  void OnEnabled() override;

  VarType _varType = VarType::NOT_SET;
  engine::Ref<VarGroupAsset> _group;
  ValueData _defaultValue;
  std::array<IContentParameter*, 1> _currentParam1s{};  ///< the cache of Parameters; not authored
  engine::Color BackColor{0, 0, 0, 0};
  bool TimedRange = false;
  std::string GetAssetType;  ///< editor: the asset type a parameter accepts
  std::string GetCustomDescription;
};

}  // namespace nelva
