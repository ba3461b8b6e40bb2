/*
 * Turns destination and HUD events into one visible pointer that follows the floor. Choosing a
 * destination only records it; the board and camp events then make or reuse a pointer for it
 * through `InstantiateHUD`, guarded by the matching use flag. Activation centres the AR origin
 * first, then shows the host and one of the two pointers. From then on `OnLateFrame` keeps moving
 * the host while a use flag is up. Centring and following share `CastForward`, and with it the
 * `hits` buffer.
 */
#include "game/world/placement/ar_hud_manager.h"

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/items/travel/environment_game_item.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"
#include "game/world/placement/area_pointer_hud.h"

namespace nelva {
namespace {

device::Tracking* Tracking() { return engine::Engine::Current().Service<device::Tracking>(); }

/// Turns `object` so that its forward points at `target`; nothing when they coincide.
void LookAt(engine::SceneObject& object, engine::Vector3 target) {
  const engine::Vector3 direction = target - object.Position();
  // Compares the squared length, so points less than a millionth of a unit apart count as one.
  // Normalising a zero vector would give an invalid rotation.
  if (glm::dot(direction, direction) < 1e-12f) return;
  object.SetRotation(glm::quatLookAtLH(glm::normalize(direction), engine::Vector3(0, 1, 0)));
}

}  // namespace

void ARHUDManager::Describe(engine::TypeBuilder<ARHUDManager>& type) {
  type.Base<engine::Component>()
      .Field("OnEnvironmentChosen", &ARHUDManager::OnEnvironmentChosen)
      .Field("OnActivateHUD", &ARHUDManager::OnActivateHUD)
      .Field("OnEnablePortalHUD", &ARHUDManager::OnEnablePortalHUD)
      .Field("OnEnableArenaHUD", &ARHUDManager::OnEnableArenaHUD)
      .Field("OnBoardChosen", &ARHUDManager::OnBoardChosen)
      .Field("OnCampChosen", &ARHUDManager::OnCampChosen)
      .Field("OnPressedCampFromBoard", &ARHUDManager::OnPressedCampFromBoard)
      .Field("arOrigin", &ARHUDManager::arOrigin)
      .Field("arenaHUD", &ARHUDManager::arenaHUD)
      .Field("useArena", &ARHUDManager::useArena)
      .Field("portalHUD", &ARHUDManager::portalHUD)
      .Field("usePortal", &ARHUDManager::usePortal)
      .Field("distanceToChangeBetweenHUDs", &ARHUDManager::distanceToChangeBetweenHUDs)
      .Field("currentEnvironment", &ARHUDManager::currentEnvironment)
      .Method("UsePortalHUD", &ARHUDManager::UsePortalHUD)
      .Method("UseArenaHUD", &ARHUDManager::UseArenaHUD)
      .Method("Enable", &ARHUDManager::Enable)
      .Method("CenterOnHUD", &ARHUDManager::CenterOnHUD)
      .Method("InstantiatePortalHUD", &ARHUDManager::InstantiatePortalHUD)
      .Method("InstantiateArenaHUD", &ARHUDManager::InstantiateArenaHUD)
      .Method("ChangeToPortal", &ARHUDManager::ChangeToPortal)
      .Method("ChangeToArena", &ARHUDManager::ChangeToArena)
      .Method("HandleOnPressedCampFromBoard", &ARHUDManager::HandleOnPressedCampFromBoard);
}

// Both branches use the same callbacks, so each listener added on wake has its exact counterpart
// on destruction. A new event needs a line in both.
void ARHUDManager::Subscribe(bool subscribe) {
  const engine::Callback<engine::Ref<EnvironmentGameItem>> chosen{this, &ARHUDManager::OnBackgroundChosenReaction};
  const engine::Callback<bool> activate{this, &ARHUDManager::OnActivateHudReaction};
  const engine::Callback<bool> portal{this, &ARHUDManager::UsePortalHUD};
  const engine::Callback<bool> arena{this, &ARHUDManager::UseArenaHUD};
  const engine::Callback<> board{this, &ARHUDManager::InstantiateArenaHUD};
  const engine::Callback<> camp{this, &ARHUDManager::InstantiatePortalHUD};
  const engine::Callback<> campFromBoard{this, &ARHUDManager::HandleOnPressedCampFromBoard};
  if (subscribe) {
    OnEnvironmentChosen.AddEventListener(chosen);
    OnActivateHUD.AddEventListener(activate);
    OnEnablePortalHUD.AddEventListener(portal);
    OnEnableArenaHUD.AddEventListener(arena);
    OnBoardChosen.AddEventListener(board);
    OnCampChosen.AddEventListener(camp);
    OnPressedCampFromBoard.AddEventListener(campFromBoard);
  } else {
    OnEnvironmentChosen.RemoveEventListener(chosen);
    OnActivateHUD.RemoveEventListener(activate);
    OnEnablePortalHUD.RemoveEventListener(portal);
    OnEnableArenaHUD.RemoveEventListener(arena);
    OnBoardChosen.RemoveEventListener(board);
    OnCampChosen.RemoveEventListener(camp);
    OnPressedCampFromBoard.RemoveEventListener(campFromBoard);
  }
}

void ARHUDManager::OnWake() {
  // Bound to the object's life and not to its active state: the host is switched off right below
  // and must still hear `OnActivateHUD(true)` to come back.
  Subscribe(true);
  Owner().SetActive(false);
}

void ARHUDManager::OnDestroyed() { Subscribe(false); }

void ARHUDManager::OnBackgroundChosenReaction(engine::Ref<EnvironmentGameItem> newEnvironment) {
  // The pointers of the previous destination stay until `InstantiateHUD` compares them with this
  // value, so the destination has to arrive before the board or camp event.
  currentEnvironment = newEnvironment;
}

void ARHUDManager::OnActivateHudReaction(bool active) {
  if (active) {
    Enable();
    return;
  }
  // The pointers go before the host: switched off from inside the host's own deactivation, one that is shown
  // again would not hear taps.
  if (AreaPointerHUD* arena = arenaHUD.Get()) arena->Disable();
  if (PortalHUD* portal = portalHUD.Get()) portal->Disable();
  // Comes last because the deactivation leads to `OnDisabled`, which drops the use flags and the
  // host's offset.
  Owner().SetActive(false);
}

void ARHUDManager::UsePortalHUD(bool usable) {
  // Lowering one flag raises the other: `UsePortalHUD(false)` leaves `usePortal` false and
  // `useArena` true. When both events are raised, the later one decides.
  usePortal = usable;
  useArena = !usable;
}

void ARHUDManager::UseArenaHUD(bool usable) {
  useArena = usable;
  usePortal = !usable;
}

void ARHUDManager::Enable() {
  CenterOnHUD();
  Owner().SetActive(true);
  // `usePortal` alone decides. With both flags up, as after construction, the portal's pointer is
  // shown; with both down, the board's.
  if (usePortal) {
    ChangeToPortal();
  } else {
    ChangeToArena();
  }
}

// Either pointer may not have been made yet, so each half is skipped on its own when its reference
// is null.
void ARHUDManager::ChangeToPortal() {
  if (PortalHUD* portal = portalHUD.Get()) portal->Enable();
  if (AreaPointerHUD* arena = arenaHUD.Get()) arena->Disable();
}

void ARHUDManager::ChangeToArena() {
  if (AreaPointerHUD* arena = arenaHUD.Get()) arena->Enable();
  if (PortalHUD* portal = portalHUD.Get()) portal->Disable();
}

engine::SceneObject* ARHUDManager::mainCameraTransform() const {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? &camera->Owner() : nullptr;
}

// The result points into `hits` and is valid only until the next cast, which refills the buffer.
// Without a camera, a tracking service or a hit it is null.
const device::TrackingHit* ARHUDManager::CastForward() {
  const engine::SceneObject* camera = mainCameraTransform();
  device::Tracking* tracking = Tracking();
  if (!camera || !tracking) return nullptr;
  tracking->Raycast(camera->Position(), camera->Forward(), hits);
  if (hits.empty()) return nullptr;
  std::size_t nearest = 0;
  // The scan does not rely on the caster's order. Distances 2.0, 1.2, 1.2 give index 1, since an
  // equal distance does not replace the earlier hit.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    if (hits[i].distance < hits[nearest].distance) nearest = i;
  }
  return &hits[nearest];
}

void ARHUDManager::CenterOnHUD() {
  const engine::SceneObject* camera = mainCameraTransform();
  engine::Vector3 point = engine::Vector3(0, 0, 1) * distanceToChangeBetweenHUDs;
  // A hit implies a main camera, because `CastForward` returns null without one; `camera`
  // therefore needs no check of its own here.
  if (const device::TrackingHit* hit = CastForward()) {
    // ShowContentAt reads camera-local points, as every other caller hands it.
    point = camera->InverseTransformPoint(hit->position);
  }
  engine::SceneObject* origin = arOrigin.Get();
  device::Tracking* tracking = Tracking();
  engine::Camera* arCamera = tracking ? tracking->RigCamera() : nullptr;
  if (!origin || !arCamera) {
    engine::Log::Warning("ARHUDManager: no AR origin or AR camera to centre the pointer with");
    return;
  }
  // The point was made camera-local before this move. A world position taken from the hit would no
  // longer match the view once the origin has shifted.
  origin->SetPosition(engine::Vector3(0));
  // The camera inherits the rig's scale, which would stretch the distance when the local point is
  // turned back into a world point.
  if (engine::SceneObject* rig = arCamera->Owner().Parent()) rig->localScale = engine::Vector3(1);
  // The content root is placed, not the host, so that the host stays free to move beneath it. A
  // host without a parent is placed itself.
  engine::SceneObject* content = Owner().Parent() ? Owner().Parent() : &Owner();
  AdvancedVRTransformAllocator::ShowContentAt(*origin, *content, point, engine::Quaternion(1, 0, 0, 0));
  const float yaw = engine::maths::EulerAngles(arCamera->Owner().localRotation).y;
  // Cancels the camera's own yaw: a local yaw of 30 gives the origin 150, and together they make
  // 180 whichever way the device was facing. It has to follow `ShowContentAt`, which can reset the
  // origin's rotation.
  origin->SetRotation(engine::maths::Euler({0, 180 - yaw, 0}));
}

void ARHUDManager::OnLateFrame() {
  // Both flags are down after a hide, so the host stays put until one of them is raised.
  if (!useArena && !usePortal) return;
  const engine::SceneObject* camera = mainCameraTransform();
  if (!camera) return;
  const engine::Vector3 eye = camera->Position();
  engine::SceneObject& host = Owner();
  if (const device::TrackingHit* hit = CastForward()) {
    host.SetPosition(hit->position);
    // The target takes the host's own height, which limits the turn to the vertical axis. For an
    // eye at (1, 1.6, 2) and a hit at (1, 0, 5) the direction is (0, 0, -3), with no tilt.
    LookAt(host, {eye.x, hit->position.y, eye.z});
  } else {
    // Without a floor point the host keeps its last position and only goes on turning towards the
    // camera.
    LookAt(host, {eye.x, host.Position().y, eye.z});
  }
}

// Also covers deactivations that do not come through `OnActivateHudReaction`.
void ARHUDManager::OnDisabled() {
  if (AreaPointerHUD* arena = arenaHUD.Get()) arena->Disable();
  if (PortalHUD* portal = portalHUD.Get()) portal->Disable();
  // `OnLateFrame` has moved the host away from the content root. Back at zero, it appears where
  // the next `CenterOnHUD` puts that root.
  Owner().localPosition = engine::Vector3(0);
  usePortal = false;
  useArena = false;
}

// Reuses, replaces or drops the pointer in `hud`. A pointer of the current destination is enabled
// again even when `useful` is false; one of another destination is destroyed first, and a new one
// is made only when `useful` is true.
template <class T>
void ARHUDManager::InstantiateHUD(engine::Ref<engine::Template> source, bool useful, engine::Ref<T>& hud) {
  if (T* existing = hud.Get()) {
    if (existing->Environment() == currentEnvironment) {
      existing->Enable();
      return;
    }
    engine::Engine::Current().Destroy(&existing->Owner());
  }
  // Cleared before the early returns, so that none of them leaves a reference to the destroyed
  // pointer.
  hud = nullptr;
  if (!useful) return;
  const engine::Template* made = source.Get();
  if (!made) {
    engine::Log::Warning("ARHUDManager: the destination has no pointer template of this kind");
    return;
  }
  // Made as a child of the host, so the pointer moves and turns with it in `OnLateFrame`.
  engine::SceneObject* instance = engine::Engine::Current().Instantiate(*made, &Owner());
  hud = instance->GetComponent<T>();
  if (!hud) engine::Log::Warning("ARHUDManager: the pointer template {} has no pointer on its root", made->Name());
}

void ARHUDManager::InstantiatePortalHUD() {
  // Without a destination a null template is passed on, which `InstantiateHUD` answers with a
  // warning if a new pointer is wanted.
  const EnvironmentGameItem* environment = currentEnvironment.Get();
  InstantiateHUD(environment ? environment->PortalHUDTemplate() : nullptr, usePortal, portalHUD);
}

void ARHUDManager::InstantiateArenaHUD() {
  const EnvironmentGameItem* environment = currentEnvironment.Get();
  InstantiateHUD(environment ? environment->ArenaHUDTemplate() : nullptr, useArena, arenaHUD);
}

// Same path as `OnCampChosen`, so it too makes a new pointer only while `usePortal` is set.
void ARHUDManager::HandleOnPressedCampFromBoard() { InstantiatePortalHUD(); }

}  // namespace nelva
