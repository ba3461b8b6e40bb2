#pragma once
// A node that groups conditions that must all hold. A state node's condition port that leads here holds when every
// condition of this node holds, each tested under the referring use's window; the graph then moves on to the
// node behind `output`. A connection leading here resolves to that node, so reaching it through an `exit` port
// passes straight on without testing. `_cachedNextNode` may be null.

#include <string>
#include <vector>

#include "game/flow/graph/content_data.h"
#include "game/flow/graph/sm_node_base.h"

namespace nelva {

class SMConditionsNode : public SMNodeBase {
 public:
  static void Describe(engine::TypeBuilder<SMConditionsNode>& type);

  void DeclarePorts() override;
  void Cache() override;
  engine::Ref<SMNodeBase> GetNode() override { return _cachedNextNode; }

  /// False with no conditions; otherwise true when every use holds, stopping at the first that does not.
  virtual bool CheckConditions(SMNodeBase& referring, ISMPlayer& data, const TimeRangeData& window, float time, float nTime);
  virtual void Enter(ISMPlayer& data, const TimeRangeData& window, float maxTime);
  virtual void Exit(ISMPlayer& data, const TimeRangeData& window, float time, float nTime);
  using SMNodeBase::CheckConditions;
  using SMNodeBase::Enter;
  using SMNodeBase::Exit;

  std::vector<ConditionData> conditions;
  engine::Ref<SMNodeBase> _cachedNextNode;
  std::string outputPortName = "output";
};

}  // namespace nelva
