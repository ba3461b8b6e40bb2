#pragma once
// A state node: settings (one-shot or per-step actions) and conditions (tests that decide when the graph leaves
// the node and where it goes), each use with its own values and window. Condition N has its own output port,
// "conditions N"; `exit` is taken once the node has run longer than `_maxTime` with no condition holding.
// The loader refuses a `_maxTime` that is not greater than 0. In content a condition's connection is its
// `"then"` key.

#include <vector>

#include "game/flow/graph/conditions_asset.h"
#include "game/flow/graph/content_data.h"
#include "game/flow/graph/sm_node_base.h"
#include "game/flow/graph/state_setting_asset.h"

namespace nelva {

class SMNode : public SMNodeBase {
 public:
  enum class FixedUpdateExecute { BeforeConditions = 0, AfterConditions = 1 };

  static void Describe(engine::TypeBuilder<SMNode>& type);

  void DeclarePorts() override;
  std::vector<engine::ListPort> ListPorts() const override { return {{"conditions", "then"}}; }
  void OnRead(engine::ReadContext& context, const engine::ContentValue& at) override;

  /// Rebuilds `cache` from the condition ports.
  void Cache() override;
  engine::Ref<SMNodeBase> GetNextNode(ISMPlayer& data) override;
  int CheckConditions(ISMPlayer& data, float time, float nTime) override;
  void FixedUpdateBeforeConditions(ISMPlayer& data, float time) override;
  void FixedUpdateAfterConditions(ISMPlayer& data, float time) override;
  void Exit(ISMPlayer& data, float time) override;
  void Enter(ISMPlayer& data) override;

  // The rules for one use, shared with the conditions node.
  static void DoEnterExecutionRange(SMContentAsset& asset, SMNodeBase& node, ISMPlayer& data, const ContentData& use,
                                    const TimeRangeData& window, float time, float nTime);
  static void DoExitExecutionRange(SMContentAsset& asset, SMNodeBase& node, ISMPlayer& data, const ContentData& use,
                                   const TimeRangeData& window, float time, float nTime);
  static bool CheckCondition(SMNodeBase& node, const ConditionData& use, ISMPlayer& data, const TimeRangeData& window, float time,
                             float nTime);
  void ExecuteSetting(const SettingData& use, ISMPlayer& data, float time, float nTime, FixedUpdateExecute order);

  bool _hasMaxTime = false;  ///< editor only
  float _maxTime = 1.0f;     ///< the node's nominal duration in seconds
  /// Condition index to the node its port leads to; null where unconnected. Rebuilt by Cache only.
  std::vector<engine::Ref<SMNodeBase>> cache;
  std::vector<SettingData> settings;
  std::vector<ConditionData> conditions;
};

}  // namespace nelva
