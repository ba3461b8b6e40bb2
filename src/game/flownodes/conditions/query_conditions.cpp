/*
 * Answers yes-or-no questions for a graph by reading live game data at the moment of the test. The
 * tests share one pattern: resolve the asset in the use's values, reach the source of truth, and
 * compare. A missing source gives false, not an error, so a node simply stays unreleased. The
 * variable tests differ in where they look: one asks the global store, the other the player that
 * runs the graph.
 */
#include "game/flownodes/conditions/query_conditions.h"

#include "engine/content/describe.h"
#include "game/flow/graph/i_sm_player.h"
#include "game/flow/variables/global_data_save.h"
#include "game/flownodes/use_values.h"

namespace nelva {

void EvalVarIntCondition::Describe(engine::TypeBuilder<EvalVarIntCondition>& type) { type.Base<ConditionsAsset>(); }

// The declared kind is checked before the store is touched. One value carries both the variable
// and the expected int, so an entry of 3 passes against a value whose int is 3 and fails against
// 2.
bool EvalVarIntCondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) {
  engine::Ref<VarAsset> var = ObjectAt<VarAsset>(values, 0);
  if (!var || var->GetVarType() != VarType::INT) return false;
  engine::Ref<GlobalDataSave> store = GlobalDataSave::Instance();
  const ValueData* entry = store ? store->GetValue(var) : nullptr;
  return entry && entry->IntValue() == values[0].IntValue();
}

void EvalVarBoolCondition::Describe(engine::TypeBuilder<EvalVarBoolCondition>& type) { type.Base<ConditionsAsset>(); }

// A variable without an entry fails even when false is expected, so a missing entry is not the
// same as an entry holding false.
bool EvalVarBoolCondition::OnCheckCondition(SMNodeBase&, ISMPlayer& data, const UseValues& values, const TimeRangeData&, float,
                                            float) {
  engine::Ref<VarAsset> var = ObjectAt<VarAsset>(values, 0);
  const ValueData* entry = var ? data.GetValue(var) : nullptr;
  return entry && entry->BoolValue() == BoolAt(values, 1);
}

void SceneLoadWaitCondition::Describe(engine::TypeBuilder<SceneLoadWaitCondition>& type) {
  type.Base<ConditionsAsset>().Field("_gameManager", &SceneLoadWaitCondition::_gameManager);
}

// A named scene that is already loaded still fails while another load is running.
bool SceneLoadWaitCondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float,
                                              float) {
  return _gameManager && _gameManager->IsSceneLoaded(StringAt(values, 0)) && !_gameManager->isLoadingScene();
}

void CurrentStateAsset::Describe(engine::TypeBuilder<CurrentStateAsset>& type) {
  type.Base<DescribedAsset>().Field("allStates", &CurrentStateAsset::allStates);
}

// List order decides between several started states: if the second and third have started but the
// first has not, the second is returned. Null entries are skipped.
engine::Ref<TimelineGameState> CurrentStateAsset::GetCurrentState() const {
  for (const auto& state : allStates) {
    if (state && state->StateWasStarted()) return state;
  }
  return nullptr;
}

void CurrentStateCondition::Describe(engine::TypeBuilder<CurrentStateCondition>& type) {
  type.Base<ConditionsAsset>().Field("currentState", &CurrentStateCondition::currentState);
}

// Without a currentState asset the test fails, even for a use that has no state chosen.
bool CurrentStateCondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float,
                                             float) {
  return currentState && currentState->GetCurrentState() == ObjectAt<TimelineGameState>(values, 0);
}

}  // namespace nelva
