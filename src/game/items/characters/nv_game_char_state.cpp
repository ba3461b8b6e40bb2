/*
 * Runs a character's state changes through authored callbacks. `SetState` records the state and
 * invokes its callbacks; `SetPosing` and `SetIdle` do the actual work on the movement and
 * animation plug-ins and leave `_stateEnum` alone, so calling them directly does not change the
 * recorded state.
 */
#include "game/items/characters/nv_game_char_state.h"

#include "engine/content/describe.h"
#include "game/items/dressing/unit.h"

namespace nelva {

void NVGameCharState::StateData::Describe(engine::TypeBuilder<StateData>& type) {
  type.Field("state", &StateData::state).Field("callback", &StateData::callback);
}

void NVGameCharState::Describe(engine::TypeBuilder<NVGameCharState>& type) {
  type.Base<UnitPlugin>()
      .Field("_stateEnum", &NVGameCharState::_stateEnum)
      .Field("states", &NVGameCharState::states)
      .Field("_movementHandler", &NVGameCharState::_movementHandler)
      .Field("_animationStatesHandler", &NVGameCharState::_animationStatesHandler)
      .Field("idleState", &NVGameCharState::idleState)
      .Method("SetState", &NVGameCharState::SetState)
      .Method("SetPosing", &NVGameCharState::SetPosing)
      .Method("SetIdle", &NVGameCharState::SetIdle);
}

void NVGameCharState::SetState(GameCharStateEnum state) {
  if (state == _stateEnum) return;
  // Set before the callbacks run, so that they read the new state and a repeated request from
  // within them ends at the check above.
  _stateEnum = state;
  for (const StateData& data : states) {
    if (data.state != state) continue;
    data.callback.Invoke();
    return;
  }
}

void NVGameCharState::SetPosing() {
  MovementHandler* movement = _movementHandler.Get();
  if (!movement) return;
  // `Stop` sets the agent's own stopped flag, which `Resume` in `SetIdle` clears again.
  movement->Stop();
  movement->SetEnabled(false);
}

void NVGameCharState::SetIdle() {
  if (MovementHandler* movement = _movementHandler.Get()) {
    movement->SetEnabled(true);
    movement->Resume();
  }
  if (AnimationStatesHandler* states = _animationStatesHandler.Get()) states->SetAnimState(idleState);
}

// Replaces whatever content gave for this field with the unit's own plug-in; the movement handler
// is left as authored.
void NVGameCharState::OnSetData() { _animationStatesHandler = Unit()->GetPlugin<AnimationStatesHandler>(); }

}  // namespace nelva
