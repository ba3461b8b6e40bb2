/*
 * Holds two records that must agree: the list of active identifiers and the map of their running
 * routines. Activation lists an identifier, then starts its routine; a routine ends itself once
 * its identifier has left the list. Every pass measures the target in the world or on the
 * interface, reduces it to a viewport point and hands that to the virtual
 * `RefreshTargetFromScreenPosition`, which stores the state in the target. The target then reports
 * whether its state changed and how long to wait, which decides whether the refresh event is
 * raised.
 */
#include "game/world/indicators/indicator_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

// The routine map is not described: `OnEnabled` rebuilds it from `_activeTarget`.
void IndicatorManager::Describe(engine::TypeBuilder<IndicatorManager>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &IndicatorManager::OnTargetActivationRequest)
      .Field("OnTargetDeactivationRequest", &IndicatorManager::OnTargetDeactivationRequest)
      .Field("OnTargetRefreshed", &IndicatorManager::OnTargetRefreshed)
      .Field("OnTargetActivated", &IndicatorManager::OnTargetActivated)
      .Field("OnTargetDeactivated", &IndicatorManager::OnTargetDeactivated)
      .Field("_listOfTargets", &IndicatorManager::_listOfTargets)
      .Field("_activeTarget", &IndicatorManager::_activeTarget)
      .Field("_currentCamera", &IndicatorManager::_currentCamera)
      .Method("Activate", &IndicatorManager::Activate)
      .Method("Deactivate", &IndicatorManager::Deactivate);
}

engine::Ref<engine::SceneObject> IndicatorManager::CurrentCamera() {
  // Looked up only while none is held, so a later change of main camera does not move the point
  // ranges are measured from.
  if (!_currentCamera) {
    if (engine::Camera* main = engine::Camera::Main()) _currentCamera = main->OwnerRef();
  }
  return _currentCamera;
}

engine::Ref<IndicatorTarget> IndicatorManager::Registered(const engine::Ref<IDAsset>& id) const {
  const IndicatorTargetsList* list = _listOfTargets.Get();
  if (!list || !id || !list->Exists(id)) return {};
  return list->GetInstance<IndicatorTarget>(id);
}

bool IndicatorManager::IsActive(const engine::Ref<IDAsset>& id) const {
  return std::find(_activeTarget.begin(), _activeTarget.end(), id) != _activeTarget.end();
}

// Neither stops the routine nor raises an event: its callers are the routine itself, about to end,
// and `OnEnabled`, when no routine runs for the identifier.
void IndicatorManager::Forget(const engine::Ref<IDAsset>& id) {
  std::erase(_activeTarget, id);
  _routinesByIndicatorTarget.erase(id);
}

void IndicatorManager::Activate(engine::Ref<IDAsset> id) {
  const engine::Ref<IndicatorTarget> target = Registered(id);
  if (!target) {
    engine::Log::Info("{} is not registered.", id ? id->Name() : "None");
    return;
  }
  if (IsActive(id)) {
    engine::Log::Info("{} is already activated.", id->Name());
    return;
  }
  // Listed before the event, so that a listener calling `Deactivate` finds it and can take it off
  // again.
  _activeTarget.push_back(id);
  if (IndicatorTargetGameEvent* activated = OnTargetActivated.Get()) activated->Raise(target);
  // A listener of the activation may have deactivated it again; and a hidden manager starts it when shown.
  if (IsActive(id) && IsActiveAndEnabled()) _routinesByIndicatorTarget[id] = StartRoutine(RefreshRoutine(target, id));
}

void IndicatorManager::Deactivate(engine::Ref<IDAsset> id) {
  const engine::Ref<IndicatorTarget> target = Registered(id);
  if (!target) {
    engine::Log::Info("{} is not registered.", id ? id->Name() : "None");
    return;
  }
  if (!IsActive(id)) {
    engine::Log::Info("{} is not activated.", id->Name());
    return;
  }
  // Off the list before the event, so a listener that deactivates it again stops at the check
  // above. The routine is looked up after the event because a listener may have changed the map.
  std::erase(_activeTarget, id);
  if (IndicatorTargetGameEvent* deactivated = OnTargetDeactivated.Get()) deactivated->Raise(target);
  if (auto routine = _routinesByIndicatorTarget.find(id); routine != _routinesByIndicatorTarget.end()) {
    StopRoutine(routine->second);
    _routinesByIndicatorTarget.erase(routine);
  }
}

engine::Routine IndicatorManager::RefreshRoutine(engine::Ref<IndicatorTarget> target, engine::Ref<IDAsset> id) {
  float timer = 0;
  // Read from the state left by an earlier activation. If the first pass finds that same state and
  // the lapse is 2, no refresh event comes until more than 2 seconds have passed.
  float waiting = target->Waiting();
  const bool onScreen = target->Owner().GetComponent<engine::ui::RectTransform>() != nullptr;
  while (true) {
    // Fetched anew each pass, since the target may have been destroyed during the wait.
    IndicatorTarget* live = target.Get();
    if (!live) {
      Forget(id);
      co_return;
    }
    if (onScreen) {
      RefreshScreenTarget(*live);
    } else {
      RefreshTransform(*live);
    }
    // The lapse is read again only on a change of state, so a replaced config sets the pace from
    // the next change on.
    if (live->HasChanged()) waiting = live->Waiting();
    // With a lapse of 0.5 and frames of 0.2 s the timer reads 0.2, 0.4, 0.6: the third frame
    // raises the event and the excess is dropped. A wait of -1 is below any timer, so it raises on
    // every pass.
    if (waiting < timer || live->HasChanged()) {
      timer = 0;
      if (IndicatorTargetGameEvent* refreshed = OnTargetRefreshed.Get()) refreshed->Raise(target);
    }
    co_await engine::NextFrame{};
    timer += engine::Engine::Current().time.deltaTime;
    if (!IsActive(id)) co_return;
  }
}

void IndicatorManager::RefreshTransform(IndicatorTarget& target) {
  const IndicatorTargetConfig* config = target.Config().Get();
  const engine::Vector3 position = target.GetPosition();
  // Range is judged before view, so a distant target is out of bounds even in the middle of the
  // screen. Without a camera the range test is skipped.
  if (config && config->MaxDistance() > 0) {
    if (engine::SceneObject* camera = CurrentCamera().Get()) {
      const engine::Vector3 apart = camera->Position() - position;
      // Squared lengths spare a square root: with a limit of 10, an offset of (6, 0, 9) gives 117
      // > 100 and is out, while exactly 10 is still in range.
      if (glm::dot(apart, apart) > config->MaxDistance() * config->MaxDistance()) {
        target.CurrentState(IndicatorTarget::TargetState::OutOfBounds);
        return;
      }
    }
  }
  const engine::Camera* main = engine::Camera::Main();
  if (!main) {
    // With nothing to look through the target keeps its state, and nothing counts as a change.
    target.CurrentState(target.CurrentState());
    return;
  }
  const engine::Vector3 screen = main->WorldToScreenPoint(position);
  // Pixels become fractions of the view, so x = 960 of 1920 gives 0.5; z stays undivided because
  // only its sign matters.
  RefreshTargetFromScreenPosition(
      target, {screen.x / static_cast<float>(main->PixelWidth()), screen.y / static_cast<float>(main->PixelHeight()), screen.z});
}

// No range test here: the config's maximum distance has no effect on interface targets.
void IndicatorManager::RefreshScreenTarget(IndicatorTarget& target) {
  const engine::Screen& screen = engine::Screen::Of(engine::Engine::Current());
  const engine::Vector3 position = target.Owner().Position();
  RefreshTargetFromScreenPosition(
      target, {position.x / static_cast<float>(screen.width), position.y / static_cast<float>(screen.height), position.z});
}

void IndicatorManager::RefreshTargetFromScreenPosition(IndicatorTarget& target, engine::Vector3 p) {
  const bool inView = p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z >= 0;
  target.CurrentState(inView ? IndicatorTarget::TargetState::OnCamera : IndicatorTarget::TargetState::OutOfCamera);
}

void IndicatorManager::OnEnabled() {
  OnTargetActivationRequest.AddEventListener({this, &IndicatorManager::Activate});
  OnTargetDeactivationRequest.AddEventListener({this, &IndicatorManager::Deactivate});
  // Routines ended when the object was hidden: the targets still listed start anew.
  const std::vector<engine::Ref<IDAsset>> listed = _activeTarget;
  // Walks a copy, because a routine's first pass raises events whose listeners may change the
  // active list.
  for (const engine::Ref<IDAsset>& id : listed) {
    if (_routinesByIndicatorTarget.contains(id) || !IsActive(id)) continue;
    if (const engine::Ref<IndicatorTarget> target = Registered(id)) {
      _routinesByIndicatorTarget[id] = StartRoutine(RefreshRoutine(target, id));
    } else {
      // Its registration ended while the manager was hidden and deaf to requests.
      Forget(id);
    }
  }
}

void IndicatorManager::OnDisabled() {
  OnTargetActivationRequest.RemoveEventListener({this, &IndicatorManager::Activate});
  OnTargetDeactivationRequest.RemoveEventListener({this, &IndicatorManager::Deactivate});
  StopAllRoutines();
  // `OnEnabled` skips identifiers found in this map, so it must be emptied; `_activeTarget` is
  // kept for the restart.
  _routinesByIndicatorTarget.clear();
}

}  // namespace nelva
