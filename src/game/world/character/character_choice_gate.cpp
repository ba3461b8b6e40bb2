/*
 * Raises one state request per call, choosing between two authored states by whether the saved
 * progress names a character.
 */
#include "game/world/character/character_choice_gate.h"

#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"

namespace nelva {

void CharacterChoiceGate::Describe(engine::TypeBuilder<CharacterChoiceGate>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateChangeRequest", &CharacterChoiceGate::OnGameStateChangeRequest)
      .Field("_userConfigAsset", &CharacterChoiceGate::_userConfigAsset)
      .Field("choiceState", &CharacterChoiceGate::choiceState)
      .Field("nextState", &CharacterChoiceGate::nextState)
      .Method("ChangeState", &CharacterChoiceGate::ChangeState);
}

void CharacterChoiceGate::ChangeState() {
  const NelvaTravelUserConfigAsset* saved = _userConfigAsset.Get();
  // Read afresh on every call, so a character saved since the last call changes the answer at
  // once. Null progress is ruled out before its field is read.
  const bool chosen = saved && !saved->_currentCharacter.empty();
  if (GameStateGameEvent* request = OnGameStateChangeRequest.Get()) request->Raise(chosen ? nextState : choiceState);
}

}  // namespace nelva
