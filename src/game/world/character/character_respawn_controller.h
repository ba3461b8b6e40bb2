#pragma once
// The character's place in a camp or on a board. When the camp or board state is initialised (`campState`,
// `boardState`), its navigation agent is warped to the chosen environment's authored position for that kind of
// scene, it takes the environment's rotation (facing the player as she arrives) and the greeting is armed. In the
// camp it is at its own size; on a board at `boardScale`, the size of the board's things, since a board is built
// life size as a camp is. The first inward crossing of the portal after that sets the animator's greeting
// trigger, once. A portal crossing or the character choice stops the agent where it is. `OnActivateNelva` shows
// or hides the character.
//
// When it wakes on a character the spawner already holds, the agent is put where that character stands. The
// animator, the agent, the spawner and the states are authored and may be null; what needs one does nothing.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/travel/travel_game_events.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace nelva {

class EnvironmentGameItem;
class NVGameItemCharacterSpawner;

class CharacterRespawnController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterRespawnController>& type);

  /// Puts the agent where the spawner's last character stands, turned as it is.
  void RuntimePose();
  void StopAgent();
  void PoseNelvaOnBackground(engine::Ref<GameState> state);
  void ForceAgentFirstPositionOnBackground(engine::Ref<GameState> state);

  BoolGameEventHandle OnPortalCrossed;
  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  GameStateGameEventHandle OnGameStateInitialized;
  GameEventHandle OnChoosingCharacter;
  BoolGameEventHandle OnActivateNelva;
  engine::Ref<engine::Animator> m_Animator;
  std::string trigger;  ///< the greeting
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<NVGameItemCharacterSpawner> _characterSpawner;
  engine::Ref<GameState> campState;
  engine::Ref<GameState> boardState;
  engine::Ref<EnvironmentGameItem> currentEnvironment;
  bool firstTime = true;  ///< the greeting is armed
  float boardScale = 1;   ///< her size on a board

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Activate(bool active);
  void SetEnvironment(engine::Ref<EnvironmentGameItem> environment) { currentEnvironment = environment; }
  void OnPortalCrossedReaction(bool inside);
  void OnChoosingCharacterReaction() { StopAgent(); }
};

}  // namespace nelva
