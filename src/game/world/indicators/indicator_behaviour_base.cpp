/*
 * Turns the manager's target events into state calls on the subclass. Activation and refresh both
 * go through `RefreshUpdateDelegate`, which runs the exit kept in `LeftState`, picks the new
 * state's calls and runs its enter; the refresh then runs `UpdateIndicator`. `ChangeTarget` uses
 * the same reactions, so a switch of identifier goes through the same steps as the events do.
 */
#include "game/world/indicators/indicator_behaviour_base.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

void IndicatorBehaviourBase::Describe(engine::TypeBuilder<IndicatorBehaviourBase>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetRefreshed", &IndicatorBehaviourBase::OnTargetRefreshed)
      .Field("OnTargetActivated", &IndicatorBehaviourBase::OnTargetActivated)
      .Field("OnTargetDeactivated", &IndicatorBehaviourBase::OnTargetDeactivated)
      .Field("targetId", &IndicatorBehaviourBase::targetId)
      .Field("currentIndicatorTarget", &IndicatorBehaviourBase::currentIndicatorTarget)
      .Field("activeByDefault", &IndicatorBehaviourBase::activeByDefault)
      .Field("_listOfTargets", &IndicatorBehaviourBase::_listOfTargets)
      .Method("ChangeTarget", &IndicatorBehaviourBase::ChangeTarget);
}

// Subscribes at waking and not at enabling, because a marker hides by switching its own object off
// and must still hear the activation that shows it again.
void IndicatorBehaviourBase::OnWake() {
  OnTargetActivated.AddEventListener({this, &IndicatorBehaviourBase::OnTargetActivatedReaction});
  OnTargetDeactivated.AddEventListener({this, &IndicatorBehaviourBase::OnTargetDeactivatedReaction});
  Owner().SetActive(activeByDefault);
}

void IndicatorBehaviourBase::OnDestroyed() {
  OnTargetActivated.RemoveEventListener({this, &IndicatorBehaviourBase::OnTargetActivatedReaction});
  OnTargetDeactivated.RemoveEventListener({this, &IndicatorBehaviourBase::OnTargetDeactivatedReaction});
  // The refresh listener exists only while a target is followed, so `currentIndicatorTarget` tells
  // whether there is one to remove.
  if (currentIndicatorTarget) OnTargetRefreshed.RemoveEventListener({this, &IndicatorBehaviourBase::OnTargetRefreshedReaction});
}

bool IndicatorBehaviourBase::IsOwn(const engine::Ref<IndicatorTarget>& target) const {
  const IndicatorTarget* live = target.Get();
  // Without the test on `targetId`, a behaviour that follows nothing would accept a target whose
  // identifier is null.
  return live && targetId && live->referenceID() == targetId;
}

void IndicatorBehaviourBase::Activate(engine::Ref<IndicatorTarget>) { Owner().SetActive(true); }
void IndicatorBehaviourBase::Deactivate(engine::Ref<IndicatorTarget>) { Owner().SetActive(false); }

void IndicatorBehaviourBase::OnTargetActivatedReaction(engine::Ref<IndicatorTarget> target) {
  if (!IsOwn(target)) return;
  // Heard once however often the target is taken up: the refresh subscription counts additions.
  if (!currentIndicatorTarget) OnTargetRefreshed.AddEventListener({this, &IndicatorBehaviourBase::OnTargetRefreshedReaction});
  currentIndicatorTarget = target;
  // Comes before the refresh reaction, which calls `UpdateIndicator` and needs it to be chosen for
  // this target.
  RefreshUpdateDelegate(target);
  OnTargetRefreshedReaction(target);
}

void IndicatorBehaviourBase::OnTargetRefreshedReaction(engine::Ref<IndicatorTarget> target) {
  if (!IsOwn(target)) return;
  // The calls are chosen again only on a change of state; otherwise exit and enter would run at
  // every refresh.
  if (target->HasChanged()) RefreshUpdateDelegate(target);
  if (UpdateIndicator) (this->*UpdateIndicator)(target);
}

void IndicatorBehaviourBase::RefreshUpdateDelegate(engine::Ref<IndicatorTarget> target) {
  // The exit belongs to the state left, but it is handed the target passed in, which after
  // `ChangeTarget` is the new one.
  if (LeftState) (this->*LeftState)(target);
  const IndicatorTargetConfig* config = target->Config().Get();
  using State = IndicatorTarget::TargetState;
  const State state = target->CurrentState();
  IndicatorTargetDelegate enter = nullptr;
  if (config && state == State::OnCamera && config->ShowOnScreen()) {
    LeftState = &IndicatorBehaviourBase::ExitOnCamera;
    UpdateIndicator = &IndicatorBehaviourBase::UpdateOnCamera;
    enter = &IndicatorBehaviourBase::EnterOnCamera;
  } else if (config && state == State::OutOfCamera && config->ShowOffScreen()) {
    LeftState = &IndicatorBehaviourBase::ExitOutOfCamera;
    UpdateIndicator = &IndicatorBehaviourBase::UpdateOutOfCamera;
    enter = &IndicatorBehaviourBase::EnterOutOfCamera;
  } else if (config && state == State::OutOfBounds && config->MaxDistance() > 0) {
    LeftState = &IndicatorBehaviourBase::ExitOutOfBounds;
    UpdateIndicator = &IndicatorBehaviourBase::UpdateOutOfBounds;
    enter = &IndicatorBehaviourBase::EnterOutOfBounds;
  } else {
    // Clearing both stops the calls of the old state. Going from in view to out of view with
    // `showOffScreen` off runs `ExitOnCamera` here, and later refreshes then do nothing until the
    // state changes.
    LeftState = nullptr;
    UpdateIndicator = nullptr;
  }
  // Made last, when `LeftState` and `UpdateIndicator` already belong to the state being entered.
  if (enter) (this->*enter)(target);
}

void IndicatorBehaviourBase::OnTargetDeactivatedReaction(engine::Ref<IndicatorTarget> target) {
  if (!IsOwn(target)) return;
  Deactivate(target);
  // A deactivation may come for an own target that was never taken up; then there is no refresh
  // listener to remove. The test needs the field as it was, so it is cleared afterwards.
  if (currentIndicatorTarget) OnTargetRefreshed.RemoveEventListener({this, &IndicatorBehaviourBase::OnTargetRefreshedReaction});
  // The exit of the last state is not made now: `LeftState` keeps it, and it is made before the next enter.
  currentIndicatorTarget = {};
}

void IndicatorBehaviourBase::ChangeTarget(engine::Ref<IDAsset> id) {
  if (id == targetId) return;
  // Must run while `targetId` is still the old identifier: the reaction checks the target against
  // it and would ignore the old target after the assignment below.
  if (currentIndicatorTarget) OnTargetDeactivatedReaction(currentIndicatorTarget);
  currentIndicatorTarget = {};
  targetId = id;
  const IndicatorTargetsList* list = _listOfTargets.Get();
  // With no identifier, or one the registry lacks, the object stays as the release above left it.
  // The activation listener remains, so a target registered later is taken up when its activation
  // is raised.
  if (!list || !id || !list->Exists(id)) return;
  const engine::Ref<IndicatorTarget> target = list->GetInstance<IndicatorTarget>(id);
  if (target && target->CurrentState() != IndicatorTarget::TargetState::Deactivated) {
    // Leaves the previous target's state and enters this one's, and then takes it up as at its activation.
    RefreshUpdateDelegate(target);
    OnTargetActivatedReaction(target);
  } else {
    // The target is known but not active: the object waits in its default state for the activation
    // event.
    Owner().SetActive(activeByDefault);
  }
}

}  // namespace nelva
