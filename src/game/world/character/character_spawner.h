#pragma once
// Places the AR content on the floor and puts the chosen character in it. When `stateToSpawnCharacter` is
// initialised (authored: the flow's initialised event), the content root `ArContent` is shown on the floor a
// little ahead of the camera (at the first plane's centre when no floor is seen there), the AR origin is turned to face the
// camera and moved so that the camera stands `distanceToCamera` from it, and the current character is spawned under `ArContent`
// unless one has been asked for since the component was last enabled (`respawning`). A spawned character stays hidden until it is
// dressed; one already there is put back where it was spawned, its walk dropped.
//
// The state waits at its initialisation for the dressed character: a finished dressing moves the flow on while
// the state is loaded and not yet started. When no dressing is pending as the state is initialised (the character
// is already there, or none could be made), it moves on at once, since no dressing would ever come.
//
// A change of the current character (`_OnCurrentCharacterChangedEvt`) destroys the character in the world and
// spawns the new one; a tutorial reset destroys it. Every reference is authored and may be null; what needs one
// is then skipped, and placing without an origin, a content root or a plane finder logs a warning.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressing/dressable_entity_game_events.h"

namespace device {
class Tracking;
}

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace nelva {

class NVGameItemCharacterSpawner;
class PoseOnPlane;

class CharacterSpawner : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterSpawner>& type);

  /// Shows the content on the plane, turns the origin to the camera and spawns the character when none is there.
  void PoseCharacter();
  /// Replaces the character in the world by `c`, which becomes the current character.
  void HandleChangeCurrentCharacter(engine::Ref<CharacterGameItem> c);
  void DestroyCurrentCharacter();
  /// Moves the flow on while `stateToSpawnCharacter` is loaded and not started.
  void NextStep();
  /// A spawn was asked for and its character has not finished dressing yet.
  bool Dressing() const { return dressing_; }

  GameStateGameEventHandle OnGameStateStarted;
  DressableEntityGameEventHandle OnFinishDressing;
  CharacterGameItemGameEventHandle _OnCurrentCharacterChangedEvt;
  GameEventHandle OnTutorialReset;
  engine::Ref<GameEvent> OnNextStepGameState;
  engine::Ref<engine::SceneObject> m_SessionOrigin;
  float distanceToCamera = 2;
  engine::Ref<engine::SceneObject> ArContent;  ///< the parent of spawned characters
  engine::Ref<PoseOnPlane> poseOnPlane;
  engine::Ref<GameState> stateToSpawnCharacter;
  engine::Ref<NVGameItemCharacterSpawner> _charSpawnerAsset;
  engine::Ref<GameCharacter> spawnedObject;
  bool respawning = false;  ///< a spawn was asked for since the component was last enabled

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnStateInitialized(engine::Ref<GameState> state);
  void ContinueFlowAfterInstantiatingNelva(engine::Ref<DressableEntity> entity);
  void OnTutorialResetReaction();
  void OnCharacterDressed(engine::Ref<DressableEntity> entity);
  void DestroyLastCharacter();
  void BringBackToContent();
  static engine::Vector3 FloorAhead(const engine::Camera& camera, const device::Tracking& tracking, engine::Vector3 found);

  bool dressing_ = false;
  bool spawningNow_ = false;  ///< inside the spawner's call, where a reused character reports at once
};

}  // namespace nelva
