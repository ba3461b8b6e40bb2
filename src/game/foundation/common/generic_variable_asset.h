#pragma once
// A value asset: an authored default and a current value that anyone may change during a run. Every run starts
// at the default (the asset resets when it is loaded); nothing saves the current value, so users that keep it
// (the notification counters) store it themselves under the asset's name.

#include "engine/content/asset.h"
#include "engine/content/describe.h"

namespace nelva {

template <class T>
class GenericVariableAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<GenericVariableAsset>& type) {
    type.template Base<engine::Asset>()
        .Field("defaultValue", &GenericVariableAsset::defaultValue)
        .Method("Reset", &GenericVariableAsset::Reset);
  }

  void Reset() { CurrentValue = defaultValue; }
  void OnEnabled() override { Reset(); }

  T defaultValue{};  ///< authored
  T CurrentValue{};  ///< run-time only
};

class BoolAsset : public GenericVariableAsset<bool> {
 public:
  static void Describe(engine::TypeBuilder<BoolAsset>& type) { type.Base<GenericVariableAsset<bool>>(); }
};

class IntAsset : public GenericVariableAsset<int> {
 public:
  static void Describe(engine::TypeBuilder<IntAsset>& type) { type.Base<GenericVariableAsset<int>>(); }
};

}  // namespace nelva
