/*
 * Runs a shared set of condition uses on behalf of a state node, which calls Enter,
 * CheckConditions and Exit here and lends its own window. The uses are tested through the rules in
 * SMNode, so their window marks are kept as for a condition held directly. Cache resolves the way
 * on.
 */
#include "game/flow/graph/sm_conditions_node.h"

#include "engine/content/describe.h"
#include "game/flow/graph/sm_node.h"

namespace nelva {

void SMConditionsNode::Describe(engine::TypeBuilder<SMConditionsNode>& type) {
  type.Base<SMNodeBase>()
      .Field("conditions", &SMConditionsNode::conditions)
      .Field("outputPortName", &SMConditionsNode::outputPortName);
}

void SMConditionsNode::DeclarePorts() {
  AddInput("enter");
  AddOutput("output");
}

void SMConditionsNode::Cache() {
  const engine::NodePort* port = GetPort(outputPortName);
  if (!port) return;
  if (engine::Node* target = port->ConnectedNode().Get()) _cachedNextNode = dynamic_cast<SMNodeBase*>(target);
}

bool SMConditionsNode::CheckConditions(SMNodeBase&, ISMPlayer& data, const TimeRangeData& window, float time, float nTime) {
  if (conditions.empty()) return false;
  for (const ConditionData& use : conditions) {
    if (!use.condition) continue;
    // The early return also means that the windows of later uses are not moved on in this step.
    if (!SMNode::CheckCondition(*this, use, data, window, time, nTime)) return false;
  }
  return true;
}

void SMConditionsNode::Enter(ISMPlayer& data, const TimeRangeData& window, float maxTime) {
  const float time = Now() - data.nodeInitTime();
  for (const ConditionData& use : conditions) {
    ConditionsAsset* asset = use.condition.Get();
    if (!asset) continue;
    asset->EnterNode(*this, data, use.values, use._timeRangeData, 0, 0);
    // This node has no duration of its own, so time is normalised by the referring node's: 1 s of
    // 4 gives 0.25.
    if (window.IsInRange(time, time / maxTime)) SMNode::DoEnterExecutionRange(*asset, *this, data, use, window, 0, 0);
  }
}

void SMConditionsNode::Exit(ISMPlayer& data, const TimeRangeData& window, float time, float nTime) {
  for (const ConditionData& use : conditions) {
    ConditionsAsset* asset = use.condition.Get();
    if (!asset) continue;
    // A use that is still open gets its range-exit hook before ExitNode.
    if (asset->IsInExecutionRange(asset->GetGUID(use.values))) {
      SMNode::DoExitExecutionRange(*asset, *this, data, use, window, time, nTime);
    }
    asset->ExitNode(*this, data, use.values, window, time, nTime);
  }
}

}  // namespace nelva
