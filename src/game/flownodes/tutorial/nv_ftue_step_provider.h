#pragma once
// The game's tutorial steps: finished steps are saved by name in the player's progress and restored at start-up.
// Until the travel guide step is finished, every start puts the first outfit back. A reset forgets the progress,
// dresses every character on stage back into the outfit its definition started with and, once the last of them
// has finished dressing, queues the first game state and announces the reset. A reset asked for while an earlier
// one still waits for its redressing replaces it, so the reset ends once. Every character definition of
// the game keeps its first outfit (an `OriginalCharacterDefinitionAsset`).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/tutorial/ftue_step_provider.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/dressing/dressable_entity_game_events.h"

namespace nelva {

class NVFtueStepProvider : public FtueStepProvider {
 public:
  static void Describe(engine::TypeBuilder<NVFtueStepProvider>& type);

  FtueDatabase& database() const { return *_database; }

  /// The saved names themselves.
  std::vector<std::string> GetSteps() override;
  /// Restores the saved steps; the first outfit comes back until the travel guide step is finished.
  void Init() override;
  void HandlePostCompleteReaction(engine::Ref<FtueStep> step) override;
  void HandlePostReset() override;
  /// One character finished dressing (none: nobody had to); the last one ends the reset.
  void OnFinishDressingReaction(engine::Ref<DressableEntity> entity);

  engine::Ref<NelvaTravelUserConfigAsset> _userConfig;
  std::vector<engine::Ref<GameItem>> ftueItems;                  ///< not read
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailHandler;  ///< not read
  engine::Ref<CharacterGameItemRegisterAsset> currentCharactersOnGame;
  DressableEntityGameEventHandle OnFinishDressing;
  std::vector<engine::Ref<DressableEntity>> entitiesToWaitFor;
  engine::Ref<GameStateBooleanGameEvent> EnqueueChangeState;
  engine::Ref<GameState> initial;
  engine::Ref<GameEvent> OnTutorialReset;
  engine::Ref<FtueStep> TravelGuide;

 private:
  /// Starts dressing one character back into its first outfit, unless it wears it already.
  void Redress(GameCharacter& character);
};

}  // namespace nelva
