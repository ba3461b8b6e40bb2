/*
 * Takes the first detected plane and turns it into a state request. The state event drives the
 * session through reset and start, while the plane event delivers the result. `listening_` and
 * `planeTracked` together decide whether another plane may be taken.
 */
#include "game/world/placement/pose_on_plane.h"

#include "device/tracking.h"
#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/flow/game_state.h"

namespace nelva {

void PoseOnPlane::Describe(engine::TypeBuilder<PoseOnPlane>& type) {
  type.Base<engine::Component>()
      .Field("OnEnqueuedGameStateChangeRequest", &PoseOnPlane::OnEnqueuedGameStateChangeRequest)
      .Field("OnGameStateInitialized", &PoseOnPlane::OnGameStateInitialized)
      .Field("ArContent", &PoseOnPlane::ArContent)
      .Field("trackingPlanes", &PoseOnPlane::trackingPlanes)
      .Field("nextState", &PoseOnPlane::nextState)
      .Field("centerOfTheMainPlane", &PoseOnPlane::centerOfTheMainPlane)
      .Field("planeTracked", &PoseOnPlane::planeTracked)
      .Method("ResetAR", &PoseOnPlane::ResetAR);
}

device::Tracking* PoseOnPlane::Tracking() { return engine::Engine::Current().Service<device::Tracking>(); }

void PoseOnPlane::Listen(bool listen) {
  device::Tracking* tracking = Tracking();
  // Without a tracking service the flag stays as it was, so a later call can still subscribe.
  if (!tracking || listen == listening_) return;
  const engine::Callback<const device::PlanesChanged&> callback{this, &PoseOnPlane::MPlaneManagerOnPlanesChanged};
  if (listen) {
    tracking->planesChanged.Add(callback);
  } else {
    tracking->planesChanged.Remove(callback);
  }
  listening_ = listen;
}

void PoseOnPlane::OnWake() {
  Listen(true);
  OnGameStateInitialized.AddEventListener({this, &PoseOnPlane::OnTrackingPlanesInitialized});
}

void PoseOnPlane::OnDestroyed() {
  Listen(false);
  OnGameStateInitialized.RemoveEventListener({this, &PoseOnPlane::OnTrackingPlanesInitialized});
}

void PoseOnPlane::MPlaneManagerOnPlanesChanged(const device::PlanesChanged& changes) {
  if (changes.added.empty()) return;
  // One plane is enough, so listening ends before the request below can set off further
  // notifications.
  Listen(false);
  if (!ArContent || planeTracked) return;
  // Only the first added plane counts; others in the same notification are ignored.
  SetTrackedPlane(Tracking()->PlaneCentre(changes.added.front()));
}

void PoseOnPlane::SetTrackedPlane(engine::Vector3 position) {
  const engine::Camera* camera = engine::Camera::Main();
  centerOfTheMainPlane = camera ? camera->Owner().InverseTransformPoint(position) : position;
  // Set before the request: should its handling lead to `ResetAR`, the flag must already be up for
  // listening to resume.
  planeTracked = true;
  if (GameStateBooleanGameEvent* request = OnEnqueuedGameStateChangeRequest.Get()) request->Raise(nextState, true);
}

void PoseOnPlane::OnTrackingPlanesInitialized(engine::Ref<GameState> state) {
  // The null check matters when `trackingPlanes` is unset, since two null references would
  // otherwise match and start the session.
  if (!state || state != trackingPlanes) return;
  ResetAR();
  if (device::Tracking* tracking = Tracking()) tracking->Start();
}

void PoseOnPlane::ResetAR() {
  if (device::Tracking* tracking = Tracking()) tracking->Reset();
  // Before a plane is taken the first subscription is still in place, so there is nothing to
  // renew.
  if (planeTracked) {
    Listen(true);
    planeTracked = false;
  }
}

}  // namespace nelva
