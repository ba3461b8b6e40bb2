#pragma once
// A thing that indicators can point at: a component registered under its identifier in an `IndicatorTargetsList`
// while it is enabled, provided that its config, its registry and its identifier are all set (a target missing
// one of them stays out of every registry). The manager writes its state at every refresh; the state stays
// `Deactivated` until the first refresh and keeps its last value after the target stops being active.
// Lives as long as its object; the config may be replaced at any time and may be null only while unregistered.

#include <array>
#include <cstdint>

#include "engine/content/serializer.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/common/registered_component.h"

namespace nelva {

class IndicatorTargetConfig;
class IndicatorTargetsList;
class IndicatorTarget;

using IndicatorTargetBase = RegisteredComponent<IndicatorTargetsList, IndicatorTarget, IDAsset>;

class IndicatorTarget : public IndicatorTargetBase {
 public:
  enum class TargetState : std::uint8_t { Deactivated = 0, OnCamera = 1, OutOfCamera = 2, OutOfBounds = 3 };

  static void Describe(engine::TypeBuilder<IndicatorTarget>& type);

  engine::Ref<IndicatorTargetConfig> Config() const { return _config; }
  void ChangeConfig(engine::Ref<IndicatorTargetConfig> config) { _config = config; }
  TargetState CurrentState() const { return _currentState; }
  /// Stores the state; `HasChanged` then tells whether it differs from the one before.
  void CurrentState(TargetState state);
  bool HasChanged() const { return _hasChanged; }
  void HasChanged(bool changed) { _hasChanged = changed; }
  /// The seconds between refresh events in the current state; -1 while deactivated (or without config).
  float Waiting() const;

  /// Sets registry, identifier and config, then enables the component, which registers it.
  void Init(engine::Ref<IndicatorTargetsList> list, engine::Ref<IndicatorTargetConfig> config, engine::Ref<IDAsset> nextID);
  /// Where markers point: the world position of its object here.
  virtual engine::Vector3 GetPosition() const;

  engine::Ref<IndicatorTargetConfig> _config;
  TargetState _currentState = TargetState::Deactivated;
  bool _hasChanged = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

constexpr std::array<engine::EnumName, 4> EnumNames(IndicatorTarget::TargetState) {
  return {{{"Deactivated", 0}, {"OnCamera", 1}, {"OutOfCamera", 2}, {"OutOfBounds", 3}}};
}

}  // namespace nelva

// The registry's operations are called from the base's enable and disable hooks, which every user of a target
// instantiates: the registry comes with the target.
#include "game/world/indicators/indicator_targets_list.h"  // IWYU pragma: export
