#pragma once
// A behaviour that only calls authored lists: each of its eleven operations invokes the list of the same name with
// the target, and does nothing else (its `Activate` and `Deactivate` leave its object as it is).

#include "engine/scene/callback_list.h"
#include "game/world/indicators/indicator_behaviour_base.h"

namespace nelva {

class ActionsIndicatorBehaviour : public IndicatorBehaviourBase {
 public:
  using TargetCallbacks = engine::CallbackList<engine::Ref<IndicatorTarget>>;

  static void Describe(engine::TypeBuilder<ActionsIndicatorBehaviour>& type);

  void Activate(engine::Ref<IndicatorTarget> target) override { OnActivate.Invoke(target); }
  void Deactivate(engine::Ref<IndicatorTarget> target) override { OnDeactivate.Invoke(target); }
  void EnterOnCamera(engine::Ref<IndicatorTarget> target) override { OnEnterOnCamera.Invoke(target); }
  void UpdateOnCamera(engine::Ref<IndicatorTarget> target) override { OnUpdateOnCamera.Invoke(target); }
  void ExitOnCamera(engine::Ref<IndicatorTarget> target) override { OnExitOnCamera.Invoke(target); }
  void EnterOutOfCamera(engine::Ref<IndicatorTarget> target) override { OnEnterOutOfCamera.Invoke(target); }
  void UpdateOutOfCamera(engine::Ref<IndicatorTarget> target) override { OnUpdateOutOfCamera.Invoke(target); }
  void ExitOutOfCamera(engine::Ref<IndicatorTarget> target) override { OnExitOutOfCamera.Invoke(target); }
  void EnterOutOfBounds(engine::Ref<IndicatorTarget> target) override { OnEnterOutOfBounds.Invoke(target); }
  void UpdateOutOfBounds(engine::Ref<IndicatorTarget> target) override { OnUpdateOutOfBounds.Invoke(target); }
  void ExitOutOfBounds(engine::Ref<IndicatorTarget> target) override { OnExitOutOfBounds.Invoke(target); }

  TargetCallbacks OnActivate;
  TargetCallbacks OnDeactivate;
  TargetCallbacks OnEnterOnCamera;
  TargetCallbacks OnUpdateOnCamera;
  TargetCallbacks OnExitOnCamera;
  TargetCallbacks OnEnterOutOfCamera;
  TargetCallbacks OnUpdateOutOfCamera;
  TargetCallbacks OnExitOutOfCamera;
  TargetCallbacks OnEnterOutOfBounds;
  TargetCallbacks OnUpdateOutOfBounds;
  TargetCallbacks OnExitOutOfBounds;
};

}  // namespace nelva
