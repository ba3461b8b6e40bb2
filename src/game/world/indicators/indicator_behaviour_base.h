#pragma once
// The base of the visible markers. Each follows one target identifier (`targetId`) and gets, from the manager's
// events, the enter, update and exit calls of that target's states:
//
//   activated:     enter of its first state, then one update
//   refreshed:     exit and enter around a change of state, then the update of the state
//   deactivated:   `Deactivate` (the base hides its object); the exit of the last state is kept in `LeftState`
//                  and made before the next enter, at the next activation or change of target
//
// A state whose switch in the target's config is off (`showOnScreen`, `showOffScreen`; out of range needs a
// `maxDistance`) gets no calls at all. The behaviour hears the activation events from waking until destroyed, and
// the refresh event only while it follows an active target. `currentIndicatorTarget` is null while it follows
// none. The registry may be null; `ChangeTarget` then only takes the new identifier.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/id_asset.h"
#include "game/world/indicators/indicator_target_game_event.h"

namespace nelva {

class IndicatorTarget;
class IndicatorTargetsList;

class IndicatorBehaviourBase : public engine::Component {
 public:
  /// A state's call; a virtual member, so that the subclass's override runs.
  using IndicatorTargetDelegate = void (IndicatorBehaviourBase::*)(engine::Ref<IndicatorTarget> target);

  static void Describe(engine::TypeBuilder<IndicatorBehaviourBase>& type);

  /// Follows another identifier: lets the current target go, and takes up the new one when it is active.
  void ChangeTarget(engine::Ref<IDAsset> id);

  virtual void Activate(engine::Ref<IndicatorTarget> target);
  virtual void Deactivate(engine::Ref<IndicatorTarget> target);
  virtual void EnterOnCamera(engine::Ref<IndicatorTarget>) {}
  virtual void UpdateOnCamera(engine::Ref<IndicatorTarget>) {}
  virtual void ExitOnCamera(engine::Ref<IndicatorTarget>) {}
  virtual void EnterOutOfCamera(engine::Ref<IndicatorTarget>) {}
  virtual void UpdateOutOfCamera(engine::Ref<IndicatorTarget>) {}
  virtual void ExitOutOfCamera(engine::Ref<IndicatorTarget>) {}
  virtual void EnterOutOfBounds(engine::Ref<IndicatorTarget>) {}
  virtual void UpdateOutOfBounds(engine::Ref<IndicatorTarget>) {}
  virtual void ExitOutOfBounds(engine::Ref<IndicatorTarget>) {}

  IndicatorTargetGameEventHandle OnTargetRefreshed;
  IndicatorTargetGameEventHandle OnTargetActivated;
  IndicatorTargetGameEventHandle OnTargetDeactivated;
  engine::Ref<IDAsset> targetId;
  engine::Ref<IndicatorTarget> currentIndicatorTarget;
  IndicatorTargetDelegate UpdateIndicator = nullptr;
  IndicatorTargetDelegate LeftState = nullptr;
  bool activeByDefault = false;  ///< its object's state when it wakes and while its target is not active
  engine::Ref<IndicatorTargetsList> _listOfTargets;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

  void OnTargetActivatedReaction(engine::Ref<IndicatorTarget> target);
  void OnTargetRefreshedReaction(engine::Ref<IndicatorTarget> target);
  void OnTargetDeactivatedReaction(engine::Ref<IndicatorTarget> target);
  void RefreshUpdateDelegate(engine::Ref<IndicatorTarget> target);

 private:
  bool IsOwn(const engine::Ref<IndicatorTarget>& target) const;
};

}  // namespace nelva
