#pragma once
// Waits for the first floor plane and then moves the game on. The tracking session starts when the plane-search
// state (`trackingPlanes`) is initialised, and not before, so that no plane can be found ahead of the camera
// permission. Each such initialisation resets the session. The first notification that adds a plane ends the
// listening. With `ArContent` set, it stores the plane's centre in the main camera's local coordinates and
// requests `nextState`. `ResetAR` after a taken plane listens again.
//
// The session, the plane detector and the ray caster are all the running engine's tracking service.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state_events.h"

namespace device {
struct PlanesChanged;
class Tracking;
}  // namespace device

namespace engine {
class SceneObject;
}

namespace nelva {

class GameState;

class PoseOnPlane : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PoseOnPlane>& type);

  engine::Vector3 CenterOfTheMainPlane() const { return centerOfTheMainPlane; }
  /// Resets the session; after a taken plane, listens for the next one.
  void ResetAR();

  engine::Ref<GameStateBooleanGameEvent> OnEnqueuedGameStateChangeRequest;
  GameStateGameEventHandle OnGameStateInitialized;
  engine::Ref<engine::SceneObject> ArContent;  ///< detection counts only while it is set
  engine::Ref<GameState> trackingPlanes;       ///< the state in which planes are searched
  engine::Ref<GameState> nextState;            ///< requested once a plane is found
  engine::Vector3 centerOfTheMainPlane{0};
  bool planeTracked = false;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void MPlaneManagerOnPlanesChanged(const device::PlanesChanged& changes);
  void OnTrackingPlanesInitialized(engine::Ref<GameState> state);
  void SetTrackedPlane(engine::Vector3 position);
  void Listen(bool listen);
  static device::Tracking* Tracking();

  bool listening_ = false;
};

}  // namespace nelva
