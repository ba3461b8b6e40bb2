#pragma once
// The host of the placement pointers. It sits under the pointer's content root and follows the floor point in
// the middle of the camera view after every frame's updates, facing the camera horizontally. It makes the board
// and portal pointers from the chosen destination's templates and keeps them across hides: choosing the same
// destination again enables the existing pointer, choosing another one replaces it. It is inactive after
// creation; `OnActivateHUD(true)` shows it in the middle of the view, `OnActivateHUD(false)` hides it, and a hide
// clears both use flags until `UsePortalHUD` or `UseArenaHUD` is raised again.
//
// The ray caster is the running engine's tracking service; every cast reuses `hits` and allocates nothing.

#include <vector>

#include "device/tracking.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/travel/travel_game_events.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace nelva {

class AreaPointerHUD;
class EnvironmentGameItem;
class PortalHUD;

class ARHUDManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ARHUDManager>& type);

  virtual void OnBackgroundChosenReaction(engine::Ref<EnvironmentGameItem> newEnvironment);
  virtual void OnActivateHudReaction(bool active);

  /// Sets `usePortal` to `usable` and `useArena` to its negation; `UseArenaHUD` the other way round.
  void UsePortalHUD(bool usable);
  void UseArenaHUD(bool usable);
  /// Centres the pointer, shows the host and enables the pointer in use (the board's unless `usePortal`).
  void Enable();
  /// Moves the AR origin so that the pointer's content root appears at the floor point in the middle of the view
  /// (1.5 m ahead without one), turned towards the camera.
  void CenterOnHUD();
  void InstantiatePortalHUD();
  void InstantiateArenaHUD();
  void ChangeToPortal();
  void ChangeToArena();
  void HandleOnPressedCampFromBoard();
  /// The main camera's object; null without a main camera.
  engine::SceneObject* mainCameraTransform() const;

  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  BoolGameEventHandle OnActivateHUD, OnEnablePortalHUD, OnEnableArenaHUD;
  GameEventHandle OnBoardChosen, OnCampChosen, OnPressedCampFromBoard;
  engine::Ref<engine::SceneObject> arOrigin;
  engine::Ref<AreaPointerHUD> arenaHUD;  ///< the board pointer made for the current destination
  bool useArena = true;
  engine::Ref<PortalHUD> portalHUD;  ///< the portal pointer made for the current destination
  bool usePortal = true;
  float distanceToChangeBetweenHUDs = 1.5f;  ///< metres ahead of the first placement when no floor is hit
  std::vector<device::TrackingHit> hits;     ///< reused by every ray cast
  engine::Ref<EnvironmentGameItem> currentEnvironment;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  template <class T>
  void InstantiateHUD(engine::Ref<engine::Template> source, bool useful, engine::Ref<T>& hud);
  /// Casts the main camera's forward ray against the planes into `hits`; the nearest hit (the first of equals),
  /// or null.
  const device::TrackingHit* CastForward();
  void Subscribe(bool subscribe);
};

}  // namespace nelva
