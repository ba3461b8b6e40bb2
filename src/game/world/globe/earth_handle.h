#pragma once
// The travel globe on the floor: a HUD button shows and hides it, a drag that begins on its own collider pushes it
// across the floor, and its destination pins call `ChooseBackground`, which raises the environment-chosen event.
//
// It sits on the globe's root object, which is authored active: it hears the button from waking until destroyed
// and deactivates its object while waking, so the globe first shows when the button asks. It listens to drags
// exactly while enabled. Showing places the globe on the floor in front of the AR camera, at height 0. A press
// before the globe's game state has started requests that state instead (not enqueued) and shows nothing.
//
// `m_SessionOrigin` (its camera places the globe; the main camera stands in without one), `anim_Text` (the label)
// and every event may be none. The label's animator keeps a trigger set while it is hidden, so the exit trigger
// set at hiding is withdrawn when the label is shown again, or it would play its exit at once.

#include <cstdint>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/travel/travel_game_events.h"
#include "game/world/input/input_game_events.h"

namespace engine {
class Animator;
class Camera;
class SceneObject;
}  // namespace engine

namespace nelva {

class EnvironmentGameItem;

class EarthHandle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EarthHandle>& type);

  /// Requests the globe's state while it has not started; otherwise shows or hides the globe.
  void HandleOnPressedEarthButton();
  void Enable();
  void Disable();
  /// Bound to the destination pins: raises the choice and hides the label.
  void ChooseBackground(engine::Ref<EnvironmentGameItem> background);
  void EnableMovement() { isMoving = true; }
  void DisableMovement() { isMoving = false; }
  void OnDragReaction(engine::LongPressGestureRecognizer* drag);
  /// One step of following the finger: the globe goes `isTouching ? maxSpeed : minSpeed` of the way to
  /// `nextPosition`, then the routine waits a frame and ends.
  engine::Routine MoveEarth(engine::Vector3 nextPosition, bool isTouching);

  /// The point on the floor in front of a ray: the floor hit when it is farther than `minDistanceToCamera`, that
  /// distance along the ray when the hit is nearer, and `missDistance` along the ray without a hit.
  engine::Vector3 FloorPoint(engine::Vector3 origin, engine::Vector3 direction, float missDistance, bool& hitFloor) const;

  engine::Ref<EnvironmentGameItemGameEvent> OnEnvironmentChosen;
  LongPressGameEventHandle OnDragRegistered;
  GameEventHandle OnPressedEarthButton;
  engine::Ref<GameStateBooleanGameEvent> OnEnqueuedGameStateChangeRequest;
  engine::Ref<engine::SceneObject> m_SessionOrigin;
  float maxDistanceToCamera = 4.5f;                 ///< metres along the ray when placing misses the floor
  float minDistanceToCamera = 2.5f;                 ///< metres: the globe never comes nearer along the ray
  float maxRayDistance = 7.5f;                      ///< metres: the floor ray's length, and the aim of a drag that misses it
  std::uint32_t rayCastLayer = engine::kAllLayers;  ///< layer mask of the floor
  engine::Ref<engine::Animator> anim_Text;
  std::string textOut = "Out";  ///< the label's exit trigger
  engine::Ref<BoolGameEvent> earthBool;
  engine::Vector3 lastPosition{0};  ///< the globe's position when the drag began
  engine::Vector3 offset{0};        ///< globe minus the touched point at the drag's begin, its height zeroed
  engine::Vector3 nextPos{0};       ///< the last drag target
  bool isMoving = false;            ///< a drag of the globe is in progress
  float maxSpeed = 0.2f;            ///< share of the way per drag event while the finger's ray hits the floor
  float minSpeed = 0.02f;           ///< the share while it does not
  engine::Ref<engine::Camera> currentCamera;
  engine::Ref<GameState> state;  ///< the globe's game state

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void PlaceInFrontOfCamera();
  void ShowLabel(bool shown);
};

}  // namespace nelva
