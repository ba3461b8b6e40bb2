#pragma once
// The registry of indicator targets: targets add themselves under their identifier while enabled, and any scene
// object can be made a target by its transform (`Register`), with a target component and an identifier created
// at run time when it has no target of its own. A target that leaves the registry while the manager still counts
// it active is deactivated through `OnTargetDeactivationRequest`, so that no marker keeps pointing at it.
// Emptied whenever it is loaded. Holds references only; the run-time identifiers are its own and are destroyed
// with the run-time targets that bear them.

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/asset_registerer.h"
#include "game/foundation/common/id_asset.h"
#include "game/world/indicators/indicator_target.h"

namespace nelva {

class IndicatorTargetConfig;

class IndicatorTargetsList : public AssetRegisterer<IndicatorTarget, IDAsset> {
 public:
  using Base = AssetRegisterer<IndicatorTarget, IDAsset>;

  static void Describe(engine::TypeBuilder<IndicatorTargetsList>& type);

  /// Makes the object a target, adding a target with a new identifier when it has none. Nothing when known.
  void Register(engine::Ref<engine::SceneObject> transform);
  /// Takes a run-time target off the object, with its identifier; an authored one only leaves the registry.
  void Unregister(engine::Ref<engine::SceneObject> transform);
  /// Forgets the run-time identifiers that no registered target bears.
  void ClearUnusedDynamicIds();
  /// The target registered for the object, or null.
  engine::Ref<IndicatorTarget> GetIndicatorTargetByTransform(engine::Ref<engine::SceneObject> transform) const;

  using Base::Register;
  using Base::Unregister;
  void ReactToRegistration(engine::Ref<IndicatorTarget> target) override;
  void ReactToUnregistration(engine::Ref<IndicatorTarget> target) override;
  void OnEnabled() override;

  /// Scene objects ordered by object id, which stays fixed for as long as the object lives.
  struct ObjectOrder {
    bool operator()(const engine::Ref<engine::SceneObject>& a, const engine::Ref<engine::SceneObject>& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };

  engine::Ref<IDAssetGameEvent> OnTargetDeactivationRequest;
  engine::Ref<IndicatorTargetConfig> defaultConfig;  ///< given to the targets created at run time
  std::map<engine::Ref<engine::SceneObject>, engine::Ref<IndicatorTarget>, ObjectOrder> _registeredTransforms;  ///< run-time only
  std::vector<engine::Ref<IDAsset>> dynamicIds;  ///< the identifiers created at run time
};

}  // namespace nelva
