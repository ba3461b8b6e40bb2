#pragma once
// The game's switch of a character between idling and posing. A change of state calls the authored callbacks of
// that state (which call `SetPosing` or `SetIdle`): posing stops the character's walking and disables it, idling
// lets it walk again and returns it to the idle animation state. It starts idle, without calling anything. The
// movement handler, the states handler and the idle state may be null; what needs them is then skipped.

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/movement_handler.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class NVGameCharState : public UnitPlugin {
 public:
  enum class GameCharStateEnum { IDLE = 0, POSING = 1 };

  class StateData {
   public:
    static void Describe(engine::TypeBuilder<StateData>& type);
    GameCharStateEnum state = GameCharStateEnum::IDLE;
    engine::CallbackList<> callback;
  };

  static void Describe(engine::TypeBuilder<NVGameCharState>& type);

  GameCharStateEnum StateEnum() const { return _stateEnum; }

  /// Calls the callbacks of the first record of the new state; the same state again does nothing.
  void SetState(GameCharStateEnum state);
  void SetPosing();
  void SetIdle();

  void OnSetData() override;

  GameCharStateEnum _stateEnum = GameCharStateEnum::IDLE;
  std::vector<StateData> states;
  engine::Ref<MovementHandler> _movementHandler;
  engine::Ref<AnimationStatesHandler> _animationStatesHandler;
  engine::Ref<AnimationStateAsset> idleState;
};

constexpr std::array<engine::EnumName, 2> EnumNames(NVGameCharState::GameCharStateEnum) { return {{{"IDLE", 0}, {"POSING", 1}}}; }

}  // namespace nelva
