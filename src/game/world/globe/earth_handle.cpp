/*
 * Shows, hides, places and drags a globe object. The button listener lives from waking to
 * destruction and toggles the object's active state, while the drag listener and the placement
 * follow enabling. A drag is accepted or refused at its begin, and `isMoving` carries that
 * decision to the later events, which each aim a ray at the floor and take one step towards the
 * result. The label is switched separately from the globe, in an order that matters to its pending
 * exit trigger.
 */
#include "game/world/globe/earth_handle.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/items/travel/environment_game_item.h"

namespace nelva {

namespace {

/// The ray from a camera through a screen point, as a start and a unit direction.
void ScreenRay(const engine::Camera& camera, engine::Vector2 screenPoint, engine::Vector3& origin, engine::Vector3& direction) {
  origin = camera.Owner().Position();
  // Any point in front of the camera gives the direction, so a depth of 1 will do. Starting at the
  // camera's position makes hit distances comparable with the camera distance limits.
  direction = glm::normalize(camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1}) - origin);
}

}  // namespace

void EarthHandle::Describe(engine::TypeBuilder<EarthHandle>& type) {
  type.Base<engine::Component>()
      .Field("OnEnvironmentChosen", &EarthHandle::OnEnvironmentChosen)
      .Field("OnDragRegistered", &EarthHandle::OnDragRegistered)
      .Field("OnPressedEarthButton", &EarthHandle::OnPressedEarthButton)
      .Field("OnEnqueuedGameStateChangeRequest", &EarthHandle::OnEnqueuedGameStateChangeRequest)
      .Field("m_SessionOrigin", &EarthHandle::m_SessionOrigin)
      .Field("maxDistanceToCamera", &EarthHandle::maxDistanceToCamera)
      .Field("minDistanceToCamera", &EarthHandle::minDistanceToCamera)
      .Field("maxRayDistance", &EarthHandle::maxRayDistance)
      .Field("rayCastLayer", &EarthHandle::rayCastLayer)
      .Field("anim_Text", &EarthHandle::anim_Text)
      .Field("textOut", &EarthHandle::textOut)
      .Field("earthBool", &EarthHandle::earthBool)
      .Field("lastPosition", &EarthHandle::lastPosition)
      .Field("offset", &EarthHandle::offset)
      .Field("nextPos", &EarthHandle::nextPos)
      .Field("isMoving", &EarthHandle::isMoving)
      .Field("maxSpeed", &EarthHandle::maxSpeed)
      .Field("minSpeed", &EarthHandle::minSpeed)
      .Field("currentCamera", &EarthHandle::currentCamera)
      .Field("state", &EarthHandle::state)
      .Method("HandleOnPressedEarthButton", &EarthHandle::HandleOnPressedEarthButton)
      .Method("Enable", &EarthHandle::Enable)
      .Method("Disable", &EarthHandle::Disable)
      .Method("ChooseBackground", &EarthHandle::ChooseBackground)
      .Method("EnableMovement", &EarthHandle::EnableMovement)
      .Method("DisableMovement", &EarthHandle::DisableMovement);
}

void EarthHandle::OnWake() {
  // Registered here and not in `OnEnabled`, because the button must also reach the globe while its
  // object is inactive.
  OnPressedEarthButton.AddEventListener({this, &EarthHandle::HandleOnPressedEarthButton});
  Owner().SetActive(false);
}

void EarthHandle::OnDestroyed() { OnPressedEarthButton.RemoveEventListener({this, &EarthHandle::HandleOnPressedEarthButton}); }

void EarthHandle::OnEnabled() {
  PlaceInFrontOfCamera();
  OnDragRegistered.AddEventListener({this, &EarthHandle::OnDragReaction});
  currentCamera = engine::Camera::Main();
}

void EarthHandle::OnDisabled() {
  if (engine::Animator* label = anim_Text.Get()) label->SetTrigger(textOut);
  OnDragRegistered.RemoveEventListener({this, &EarthHandle::OnDragReaction});
  // A drag cut off by the hiding never reports its end here; the next showing must not follow it.
  isMoving = false;
  currentCamera = engine::Camera::Main();
}

// A missing state counts as one that has not started, so the request then carries a null state.
// Later presses toggle by the hierarchy's activity: under an inactive parent the globe counts as
// hidden and `Enable` is called.
void EarthHandle::HandleOnPressedEarthButton() {
  GameState* globeState = state.Get();
  if (!globeState || !globeState->StateWasStarted()) {
    if (GameStateBooleanGameEvent* request = OnEnqueuedGameStateChangeRequest.Get()) request->Raise(state, false);
    return;
  }
  if (Owner().ActiveInHierarchy()) {
    Disable();
  } else {
    Enable();
  }
}

void EarthHandle::Enable() {
  if (BoolGameEvent* shown = earthBool.Get()) shown->Raise(true);
  Owner().SetActive(true);
  currentCamera = engine::Camera::Main();
  ShowLabel(true);
}

void EarthHandle::Disable() {
  // The label goes before the object, so that the exit trigger set by `OnDisabled` lands on an
  // already inactive label; `ShowLabel` withdraws it at the next showing.
  ShowLabel(false);
  if (BoolGameEvent* shown = earthBool.Get()) shown->Raise(false);
  Owner().SetActive(false);
}

// Only the label is hidden by this method itself; it leaves the globe's own active state alone and
// comes back with the next `Enable`.
void EarthHandle::ChooseBackground(engine::Ref<EnvironmentGameItem> background) {
  if (EnvironmentGameItemGameEvent* chosen = OnEnvironmentChosen.Get()) chosen->Raise(background);
  ShowLabel(false);
}

void EarthHandle::ShowLabel(bool shown) {
  engine::Animator* label = anim_Text.Get();
  if (!label) return;
  // The exit trigger of the last hiding was set while the label was inactive and is still pending.
  if (shown) label->ResetTrigger(textOut);
  // Activation comes after the reset, since an active label could act on the stale trigger.
  label->Owner().SetActive(shown);
}

engine::Vector3 EarthHandle::FloorPoint(engine::Vector3 origin, engine::Vector3 direction, float missDistance,
                                        bool& hitFloor) const {
  engine::RaycastHit hit;
  hitFloor = engine::Physics::Current().Raycast(origin, direction, maxRayDistance, rayCastLayer, hit);
  if (!hitFloor) return origin + direction * missDistance;
  // With the default minimum of 2.5, a hit at 4 is returned as it is, while a hit at 1.8 gives the
  // point 2.5 along the ray. That point can lie beyond the floor, so both callers discard its
  // height. `hitFloor` stays true in this case, and a drag therefore still moves at `maxSpeed`.
  if (hit.distance > minDistanceToCamera) return hit.point;
  return origin + direction * minDistanceToCamera;
}

void EarthHandle::PlaceInFrontOfCamera() {
  const engine::Camera* camera = nullptr;
  if (const engine::SceneObject* origin = m_SessionOrigin.Get()) camera = origin->GetComponentInChildren<engine::Camera>();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) {
    // Without a camera the globe keeps its previous position but is still shown.
    engine::Log::Warning("EarthHandle: no AR camera to place the globe in front of");
    return;
  }
  const engine::SceneObject& eye = camera->Owner();
  bool hitFloor = false;
  // Distances run along the view ray, not along the floor. If the ray misses from an eye 1.6 high
  // looking level, the point is 4.5 ahead at height 1.6, and zeroing y brings it down to the
  // floor's height.
  engine::Vector3 point = FloorPoint(eye.Position(), glm::normalize(eye.Forward()), maxDistanceToCamera, hitFloor);
  point.y = 0;
  Owner().SetPosition(point);
}

// The begin event falls through to the movement below, so the first step is taken in the same
// call. `EnableMovement` can set `isMoving` without a begin, in which case the `offset` of an
// earlier drag is still in use; the next begin overwrites both.
void EarthHandle::OnDragReaction(engine::LongPressGestureRecognizer* drag) {
  const engine::Camera* camera = currentCamera.Get();
  if (!drag || !camera) return;
  engine::Vector3 origin, direction;
  if (drag->State() == engine::GestureState::Began) {
    // Every layer and no length limit: the press must be able to reach the globe's own collider, whatever
    // layer the floor is on. Each begin decides afresh, since a cancelled press never reports its end.
    ScreenRay(*camera, drag->StartFocus(), origin, direction);
    engine::RaycastHit hit;
    // The nearest collider must belong to this very object: a press on something in front of the
    // globe, or on a child object's collider, does not start a drag.
    isMoving =
        engine::Physics::Current().Raycast(origin, direction, std::numeric_limits<float>::infinity(), engine::kAllLayers, hit) &&
        hit.object == OwnerRef();
    if (isMoving) {
      lastPosition = Owner().Position();
      offset = lastPosition - hit.point;
    }
  }
  if (!isMoving) return;
  // From here the current finger position counts, and the ray is limited to `rayCastLayer` and
  // `maxRayDistance`, unlike the one that tested the press.
  ScreenRay(*camera, drag->Focus(), origin, direction);
  bool isTouching = false;
  const engine::Vector3 point = FloorPoint(origin, direction, maxRayDistance, isTouching);
  offset.y = 0;
  nextPos = engine::Vector3(point.x, 0, point.z) - engine::Vector3(offset.x, 0, offset.z);
  StartRoutine(MoveEarth(nextPos, isTouching));
  // Cleared last, so that the end event still contributes its own step.
  if (drag->State() == engine::GestureState::Ended) isMoving = false;
}

engine::Routine EarthHandle::MoveEarth(engine::Vector3 nextPosition, bool isTouching) {
  engine::SceneObject& globe = Owner();
  // The share applies to the distance that remains, so the globe slows as it nears the target:
  // with 0.2 and 1 metre to go, successive steps towards a fixed target leave 0.8 and then 0.64.
  // No frame time enters, so the rate of drag events sets the pace.
  globe.SetPosition(engine::maths::Lerp(globe.Position(), nextPosition, isTouching ? maxSpeed : minSpeed));
  co_await engine::NextFrame{};
}

}  // namespace nelva
