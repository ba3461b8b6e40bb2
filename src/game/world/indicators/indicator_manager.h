#pragma once
// Turns targets on and off for the markers. While enabled it hears the activation and deactivation requests; each
// active target gets a routine of its own that, every frame, classifies it as in view, out of view or out of
// range and raises `OnTargetRefreshed` when the classification changed, and otherwise whenever the lapse of its
// state has passed (a lapse of 0: every frame). The first pass runs inside `Activate`.
//
// The routines run on this component. Hiding the manager ends them; showing it again starts them anew for the
// targets still listed as active, so that a target never stays listed without a routine. A target that is
// destroyed while active is dropped from the list without an event. The requests and the registry are authored;
// without a registry every request is logged as not registered.

#include <map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/asset_registerer.h"
#include "game/foundation/common/id_asset.h"
#include "game/world/indicators/indicator_target_game_event.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class IndicatorTarget;
class IndicatorTargetsList;

class IndicatorManager : public engine::Component {
 public:
  using IndicatorTargetDelegate = engine::Callback<engine::Ref<IndicatorTarget>>;

  static void Describe(engine::TypeBuilder<IndicatorManager>& type);

  /// The transform whose distance decides the range: the main camera's unless set, kept once found.
  virtual engine::Ref<engine::SceneObject> CurrentCamera();
  virtual void CurrentCamera(engine::Ref<engine::SceneObject> camera) { _currentCamera = camera; }
  virtual void Activate(engine::Ref<IDAsset> id);
  virtual void Deactivate(engine::Ref<IDAsset> id);
  /// Classifies a target of the world by its range and the main camera's view of its position.
  virtual void RefreshTransform(IndicatorTarget& target);
  /// Classifies a target on the interface by its widget's place on the screen.
  virtual void RefreshScreenTarget(IndicatorTarget& target);
  /// In view when the viewport point `p` lies within 0..1 on x and y and in front of the camera (z >= 0).
  virtual void RefreshTargetFromScreenPosition(IndicatorTarget& target, engine::Vector3 p);

  /// The active identifiers, in activation order.
  const std::vector<engine::Ref<IDAsset>>& ActiveTarget() const { return _activeTarget; }

  IDAssetGameEventHandle OnTargetActivationRequest;
  IDAssetGameEventHandle OnTargetDeactivationRequest;
  engine::Ref<IndicatorTargetGameEvent> OnTargetRefreshed;
  engine::Ref<IndicatorTargetGameEvent> OnTargetActivated;
  engine::Ref<IndicatorTargetGameEvent> OnTargetDeactivated;
  engine::Ref<IndicatorTargetsList> _listOfTargets;
  std::map<engine::Ref<IDAsset>, engine::RoutineHandle, AssetRegisterer<IndicatorTarget, IDAsset>::IdOrder>
      _routinesByIndicatorTarget;
  std::vector<engine::Ref<IDAsset>> _activeTarget;
  engine::Ref<engine::SceneObject> _currentCamera;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine RefreshRoutine(engine::Ref<IndicatorTarget> target, engine::Ref<IDAsset> id);
  engine::Ref<IndicatorTarget> Registered(const engine::Ref<IDAsset>& id) const;
  bool IsActive(const engine::Ref<IDAsset>& id) const;
  void Forget(const engine::Ref<IDAsset>& id);
};

}  // namespace nelva
