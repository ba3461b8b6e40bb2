#pragma once
// Conditions that ask the game at every test and keep nothing: a variable's value, a loaded scene, the current
// game state. A variable value that is not a VarAsset makes the variable queries fail.

#include <vector>

#include "engine/core/ref.h"
#include "game/flow/graph/conditions_asset.h"
#include "game/flow/timeline/timeline_game_state.h"
#include "game/flownodes/content_parameter.h"
#include "game/foundation/flow/game_manager.h"

namespace nelva {

/// Holds when the global store's entry of the INT variable in values[0] holds the int of that same value.
class EvalVarIntCondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<EvalVarIntCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  ContentParameters _params{AssetParameter("VarAsset", "Variable")};
};

/// Holds when the player's own store has an entry of the variable in values[0] whose bool is values[1].
class EvalVarBoolCondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<EvalVarBoolCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  ContentParameters _params{AssetParameter("VarAsset", "Variable"), ValueParameter(VarType::BOOL, "Expected")};
};

/// Holds when the scene named in values[0] is loaded and no scene load is running.
class SceneLoadWaitCondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<SceneLoadWaitCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  ContentParameters _params{ValueParameter(VarType::STRING, "Scene")};
  engine::Ref<GameManager> _gameManager;
};

/// The game states that a graph may ask about; the current one is the first that has started.
class CurrentStateAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<CurrentStateAsset>& type);
  engine::Ref<TimelineGameState> GetCurrentState() const;

  std::vector<engine::Ref<TimelineGameState>> allStates;
};

/// Holds when the current state is the one in values[0]; with none chosen, when no listed state has started.
class CurrentStateCondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<CurrentStateCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  ContentParameters _params{AssetParameter("TimelineGameState", "State")};
  engine::Ref<CurrentStateAsset> currentState;
};

}  // namespace nelva
