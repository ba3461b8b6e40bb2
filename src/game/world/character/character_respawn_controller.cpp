/*
 * Places, turns, scales and stops the character in answer to game events. The chosen environment
 * is remembered when its event comes and read later, when a camp or board state is initialised, so
 * the environment has to be announced before the state. That same initialisation arms a flag which
 * the next inward portal crossing uses up to play the greeting. On waking, the pose may instead be
 * taken from a character the spawner already has.
 */
#include "game/world/character/character_respawn_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"
#include "game/items/travel/environment_game_item.h"

namespace nelva {

void CharacterRespawnController::Describe(engine::TypeBuilder<CharacterRespawnController>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &CharacterRespawnController::OnPortalCrossed)
      .Field("OnEnvironmentChosen", &CharacterRespawnController::OnEnvironmentChosen)
      .Field("OnGameStateInitialized", &CharacterRespawnController::OnGameStateInitialized)
      .Field("OnChoosingCharacter", &CharacterRespawnController::OnChoosingCharacter)
      .Field("OnActivateNelva", &CharacterRespawnController::OnActivateNelva)
      .Field("m_Animator", &CharacterRespawnController::m_Animator)
      .Field("trigger", &CharacterRespawnController::trigger)
      .Field("agent", &CharacterRespawnController::agent)
      .Field("_characterSpawner", &CharacterRespawnController::_characterSpawner)
      .Field("campState", &CharacterRespawnController::campState)
      .Field("boardState", &CharacterRespawnController::boardState)
      .Field("currentEnvironment", &CharacterRespawnController::currentEnvironment)
      .Field("firstTime", &CharacterRespawnController::firstTime)
      .Field("boardScale", &CharacterRespawnController::boardScale)
      .Method("RuntimePose", &CharacterRespawnController::RuntimePose)
      .Method("StopAgent", &CharacterRespawnController::StopAgent);
}

// The listeners stay from waking to destruction, not just while enabled: Activate(false)
// deactivates this very object, and it must still hear the event that shows it again.
void CharacterRespawnController::OnWake() {
  OnActivateNelva.AddEventListener({this, &CharacterRespawnController::Activate});
  OnGameStateInitialized.AddEventListener({this, &CharacterRespawnController::PoseNelvaOnBackground});
  OnEnvironmentChosen.AddEventListener({this, &CharacterRespawnController::SetEnvironment});
  OnPortalCrossed.AddEventListener({this, &CharacterRespawnController::OnPortalCrossedReaction});
  OnChoosingCharacter.AddEventListener({this, &CharacterRespawnController::OnChoosingCharacterReaction});
  const NVGameItemCharacterSpawner* spawner = _characterSpawner.Get();
  if (!spawner || !spawner->LastCharacter()) return;
  const auto& instances = spawner->InstanceByGameItem();
  // The spawner's last character counts only if its instance map still lists it; otherwise the
  // pose is left as it is.
  const bool held = std::any_of(instances.begin(), instances.end(),
                                [&](const auto& entry) { return entry.second == spawner->LastCharacter(); });
  if (held) RuntimePose();
}

void CharacterRespawnController::OnDestroyed() {
  OnActivateNelva.RemoveEventListener({this, &CharacterRespawnController::Activate});
  OnGameStateInitialized.RemoveEventListener({this, &CharacterRespawnController::PoseNelvaOnBackground});
  OnEnvironmentChosen.RemoveEventListener({this, &CharacterRespawnController::SetEnvironment});
  OnPortalCrossed.RemoveEventListener({this, &CharacterRespawnController::OnPortalCrossedReaction});
  OnChoosingCharacter.RemoveEventListener({this, &CharacterRespawnController::OnChoosingCharacterReaction});
}

void CharacterRespawnController::Activate(bool active) { Owner().SetActive(active); }

void CharacterRespawnController::RuntimePose() {
  const NVGameItemCharacterSpawner* spawner = _characterSpawner.Get();
  const GameCharacter* last = spawner ? spawner->LastCharacter().Get() : nullptr;
  if (!last) return;
  // The agent is needed only for the position; the rotation below is taken over even without one.
  if (engine::NavMeshAgent* walker = agent.Get()) walker->Warp(last->Owner().Position());
  Owner().localRotation = last->Owner().Rotation();
}

void CharacterRespawnController::StopAgent() {
  engine::NavMeshAgent* walker = agent.Get();
  // The stop flag is written only while the object is active in the hierarchy and the agent is
  // enabled; in other cases the call does nothing.
  if (Owner().ActiveInHierarchy() && walker && walker->Enabled()) walker->isStopped = true;
}

void CharacterRespawnController::PoseNelvaOnBackground(engine::Ref<GameState> state) {
  // A null state has to leave here, because campState and boardState may be null too and would
  // then compare equal to it.
  if (!state) return;
  // Other states leave position, scale, rotation and the greeting flag untouched.
  if (state != campState && state != boardState) return;
  firstTime = true;
  // The three steps do not depend on one another. The position needs both an environment and an
  // agent, the rotation only an environment, and the scale neither.
  ForceAgentFirstPositionOnBackground(state);
  Owner().localScale = engine::Vector3(state == campState ? 1 : boardScale);
  if (const EnvironmentGameItem* environment = currentEnvironment.Get()) Owner().localRotation = environment->CharacterRotation();
}

void CharacterRespawnController::ForceAgentFirstPositionOnBackground(engine::Ref<GameState> state) {
  const EnvironmentGameItem* environment = currentEnvironment.Get();
  engine::NavMeshAgent* walker = agent.Get();
  if (!environment || !walker) return;
  const engine::Vector3 target =
      state == boardState ? environment->CharacterPositionOnBoard() : environment->CharacterPositionOnCamp();
  walker->Warp(target);
  // The height is read back after the warp, since the agent may come to rest at another height
  // than the one asked for. If the target's y is 1.5 and the object stands at 1.2, baseOffset
  // becomes 0.3. A gap of 0.00001 or less leaves the offset as it was.
  const float height = walker->Owner().Position().y;
  constexpr float kApproximately = 1e-5f;
  if (std::abs(height - target.y) > kApproximately) walker->baseOffset = target.y - height;
}

void CharacterRespawnController::OnPortalCrossedReaction(bool inside) {
  // Crossings in both directions stop the agent, so this comes before the greeting's tests.
  StopAgent();
  if (!inside || !firstTime) return;
  // Used up even when there is no animator. After one initialisation, going in, out and in again
  // sets the trigger on the first entry only.
  firstTime = false;
  if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace nelva
