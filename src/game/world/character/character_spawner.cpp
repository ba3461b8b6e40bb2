/*
 * Moves the AR rig and content so that the character stands before the player, then spawns or
 * reuses that character and lets the flow go on. Control enters through events: a state's
 * initialisation leads to PoseCharacter, a character change to HandleChangeCurrentCharacter, a
 * tutorial reset to the destruction. Two flags tie these paths together: dressing_ marks a spawn
 * still pending, and spawningNow_ tells OnCharacterDressed that it runs inside SpawnCharacter,
 * before spawnedObject is assigned. Visibility hangs on that callback, while the flow moves on
 * through OnFinishDressing or at the end of PoseCharacter.
 */
#include "game/world/character/character_spawner.h"

#include <algorithm>
#include <vector>

#include "device/tracking.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/flow/game_state.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"
#include "game/world/placement/pose_on_plane.h"

namespace nelva {

void CharacterSpawner::Describe(engine::TypeBuilder<CharacterSpawner>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateStarted", &CharacterSpawner::OnGameStateStarted)
      .Field("OnFinishDressing", &CharacterSpawner::OnFinishDressing)
      .Field("_OnCurrentCharacterChangedEvt", &CharacterSpawner::_OnCurrentCharacterChangedEvt)
      .Field("OnTutorialReset", &CharacterSpawner::OnTutorialReset)
      .Field("OnNextStepGameState", &CharacterSpawner::OnNextStepGameState)
      .Field("m_SessionOrigin", &CharacterSpawner::m_SessionOrigin)
      .Field("distanceToCamera", &CharacterSpawner::distanceToCamera)
      .Field("ArContent", &CharacterSpawner::ArContent)
      .Field("poseOnPlane", &CharacterSpawner::poseOnPlane)
      .Field("stateToSpawnCharacter", &CharacterSpawner::stateToSpawnCharacter)
      .Field("_charSpawnerAsset", &CharacterSpawner::_charSpawnerAsset)
      .Field("spawnedObject", &CharacterSpawner::spawnedObject)
      .Field("respawning", &CharacterSpawner::respawning)
      .Method("PoseCharacter", &CharacterSpawner::PoseCharacter)
      .Method("HandleChangeCurrentCharacter", &CharacterSpawner::HandleChangeCurrentCharacter)
      .Method("DestroyCurrentCharacter", &CharacterSpawner::DestroyCurrentCharacter)
      .Method("NextStep", &CharacterSpawner::NextStep);
}

// These listeners live from waking to destruction, so they are heard while the component is
// disabled too; the character change, added in OnEnabled, is not.
void CharacterSpawner::OnWake() {
  OnGameStateStarted.AddEventListener({this, &CharacterSpawner::OnStateInitialized});
  OnFinishDressing.AddEventListener({this, &CharacterSpawner::ContinueFlowAfterInstantiatingNelva});
  OnTutorialReset.AddEventListener({this, &CharacterSpawner::OnTutorialResetReaction});
}

void CharacterSpawner::OnDestroyed() {
  OnGameStateStarted.RemoveEventListener({this, &CharacterSpawner::OnStateInitialized});
  OnFinishDressing.RemoveEventListener({this, &CharacterSpawner::ContinueFlowAfterInstantiatingNelva});
  OnTutorialReset.RemoveEventListener({this, &CharacterSpawner::OnTutorialResetReaction});
}

void CharacterSpawner::OnEnabled() {
  // Clearing the flag lets PoseCharacter spawn again when no character is there; once a request
  // has set it, nothing else in this class clears it.
  respawning = false;
  _OnCurrentCharacterChangedEvt.AddEventListener({this, &CharacterSpawner::HandleChangeCurrentCharacter});
  if (NVGameItemCharacterSpawner* spawner = _charSpawnerAsset.Get()) spawner->Parent = ArContent;
}

void CharacterSpawner::OnDisabled() {
  _OnCurrentCharacterChangedEvt.RemoveEventListener({this, &CharacterSpawner::HandleChangeCurrentCharacter});
}

void CharacterSpawner::OnStateInitialized(engine::Ref<GameState> state) {
  // Without the first test, a null state would match a stateToSpawnCharacter that was left unset.
  if (state && state == stateToSpawnCharacter) PoseCharacter();
}

// The floor straight ahead, looked down at, in the camera's local coordinates. The plane's centre as it was found
// is where the camera then looked: once the phone has moved or tilts otherwise, it lies anywhere, in the air too.
engine::Vector3 CharacterSpawner::FloorAhead(const engine::Camera& camera, const device::Tracking& tracking,
                                             engine::Vector3 found) {
  const engine::SceneObject& eye = camera.Owner();
  const engine::Vector3 forward = eye.Forward();
  // Looking straight up or down leaves almost no level part, and normalising it would divide by
  // nearly zero, so world +z stands in.
  const engine::Vector3 level = glm::length(engine::Vector2(forward.x, forward.z)) > 1e-4f
                                    ? glm::normalize(engine::Vector3(forward.x, 0, forward.z))
                                    : engine::Vector3(0, 0, 1);
  constexpr float kLookDown = 0.6f;  // about 35 degrees under the horizon
  // The ray drops 0.6 for each 1 it goes forward: from an eye 1.5 above a level floor it lands 2.5
  // ahead.
  const engine::Vector3 direction = glm::normalize(level + engine::Vector3(0, -kLookDown, 0));
  std::vector<device::TrackingHit> hits;
  if (!tracking.Raycast(eye.Position(), direction, hits) || hits.empty()) return found;
  // The nearest hit is picked by distance, so the order in which Raycast fills the list does not
  // matter.
  const auto nearest =
      std::min_element(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return eye.InverseTransformPoint(nearest->position);
}

void CharacterSpawner::PoseCharacter() {
  device::Tracking* tracking = engine::Engine::Current().Service<device::Tracking>();
  engine::SceneObject* origin = m_SessionOrigin ? m_SessionOrigin.Get() : (tracking ? tracking->RigOrigin() : nullptr);
  engine::Camera* camera = tracking && tracking->RigCamera() ? tracking->RigCamera() : engine::Camera::Main();
  engine::SceneObject* content = ArContent.Get();
  const PoseOnPlane* plane = poseOnPlane.Get();
  if (origin && camera && content && plane) {
    const engine::Vector3 found = plane->CenterOfTheMainPlane();
    const engine::Vector3 point = tracking ? FloorAhead(*camera, *tracking, found) : found;
    AdvancedVRTransformAllocator::ShowContentAt(*origin, *content, point, engine::Quaternion(1, 0, 0, 0));
    // The camera's own yaw is cancelled and 180 put in its place: at a yaw of 30 the origin turns
    // to 150, and a level camera carried by it heads 150 + 30 = 180.
    const float yaw = engine::maths::EulerAngles(camera->Owner().localRotation).y;
    origin->SetRotation(engine::maths::Euler({0, 180 - yaw, 0}));
    // Read after the turn, since turning the origin swings a camera that stands away from it to
    // another place.
    const engine::Vector3 eye = camera->Owner().Position();
    const float across = glm::length(engine::Vector2(eye.x, eye.z));
    // With the default distance of 2 and the eye 0.5 from the world's vertical axis, the origin
    // shifts 1.5 along +z; an eye farther out than 2 gives a negative shift.
    origin->SetPosition(origin->Position() + engine::Vector3(0, 0, 1) * (distanceToCamera - across));
  } else {
    engine::Log::Warning("CharacterSpawner: no AR origin, camera, content or plane to place the character with");
  }
  // With no character but respawning set, as after a request that made none, neither branch runs
  // and no second spawn is tried.
  if (!spawnedObject && !respawning) {
    if (NVGameItemCharacterSpawner* spawner = _charSpawnerAsset.Get()) HandleChangeCurrentCharacter(spawner->CurrentCharacter());
  } else if (spawnedObject) {
    BringBackToContent();
  }
  // A character that is there already, or one that could not be made, sends no dressing to wait for.
  if (!dressing_) NextStep();
}

// Where she was spawned and at her own size, so that she stands in the content again wherever a camp or a board
// had her walk.
void CharacterSpawner::BringBackToContent() {
  // The caller must have checked spawnedObject. Position and rotation are the same values that
  // SpawnCharacter is given.
  engine::SceneObject& character = spawnedObject->Owner();
  character.SetPosition(engine::Vector3(0));
  character.SetRotation(engine::Quaternion(1, 0, 0, 0));
  character.localScale = engine::Vector3(1);
  if (engine::NavMeshAgent* agent = character.GetComponent<engine::NavMeshAgent>()) agent->ResetPath();
}

void CharacterSpawner::HandleChangeCurrentCharacter(engine::Ref<CharacterGameItem> c) {
  // Set before the spawner is looked up, so a request counts even when there is no spawner to
  // serve it.
  respawning = true;
  NVGameItemCharacterSpawner* spawner = _charSpawnerAsset.Get();
  if (!spawner) return;
  // The same character again is reused: destroying it first would take it away at the end of the frame.
  if (spawnedObject && spawner->GetCharacter(c) != spawnedObject) DestroyLastCharacter();
  spawner->CurrentCharacter(c);
  // Both flags go up before the call because the callback may run inside it; raising dressing_
  // afterwards would overwrite that report and keep PoseCharacter from moving the flow on.
  dressing_ = true;
  spawningNow_ = true;
  bool asyncLoading = false;
  spawnedObject = spawner->SpawnCharacter(c, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), ArContent,
                                          {this, &CharacterSpawner::OnCharacterDressed}, asyncLoading);
  spawningNow_ = false;
  if (!spawnedObject) {
    dressing_ = false;
  } else if (!dressing_) {
    spawnedObject->SetVisible(true);  // reused: it reported before its instance was known here
  }
}

void CharacterSpawner::OnCharacterDressed(engine::Ref<DressableEntity> entity) {
  if (spawningNow_) {
    dressing_ = false;  // reused, or dressed at once: shown once its instance is known
    return;
  }
  // A character replaced before it finished dressing reports too late to count.
  const Unit* unit = entity ? entity->Unit().Get() : nullptr;
  if (!spawnedObject || unit != spawnedObject.Get()) return;
  dressing_ = false;
  spawnedObject->SetVisible(true);
}

// The entity is not checked: whichever dressing raises the event, the state test in NextStep
// decides whether the flow moves.
void CharacterSpawner::ContinueFlowAfterInstantiatingNelva(engine::Ref<DressableEntity>) { NextStep(); }

void CharacterSpawner::NextStep() {
  const GameState* state = stateToSpawnCharacter.Get();
  // Guards against late calls: a character changed after the state has started finishes its
  // dressing without pushing the flow again.
  if (!state || !state->StateWasLoaded() || state->StateWasStarted()) return;
  if (GameEvent* next = OnNextStepGameState.Get()) next->Raise();
}

void CharacterSpawner::OnTutorialResetReaction() { DestroyCurrentCharacter(); }

void CharacterSpawner::DestroyCurrentCharacter() {
  if (spawnedObject) DestroyLastCharacter();
}

// What is destroyed is the spawner's last character, not spawnedObject, so without a spawner
// nothing is. The flag drops in either case, and HandleChangeCurrentCharacter raises it again for
// the new spawn.
void CharacterSpawner::DestroyLastCharacter() {
  const NVGameItemCharacterSpawner* spawner = _charSpawnerAsset.Get();
  GameCharacter* last = spawner ? spawner->LastCharacter().Get() : nullptr;
  if (last) engine::Engine::Current().Destroy(&last->Owner());
  dressing_ = false;
}

}  // namespace nelva
