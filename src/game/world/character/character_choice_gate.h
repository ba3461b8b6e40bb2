#pragma once
// Asks for the character choice while no character has been chosen, and for the state after it once one has:
// bound to the title's play button, so that the choice comes once, before the first journey. Whether one was
// chosen is what the saved progress holds (an empty character). The event and the progress are authored; without
// the progress the choice is asked for.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

class NelvaTravelUserConfigAsset;

class CharacterChoiceGate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterChoiceGate>& type);

  void ChangeState();

  engine::Ref<GameStateGameEvent> OnGameStateChangeRequest;
  engine::Ref<NelvaTravelUserConfigAsset> _userConfigAsset;
  engine::Ref<GameState> choiceState;  ///< while no character is saved
  engine::Ref<GameState> nextState;    ///< once one is
};

}  // namespace nelva
