/*
 * Runs one state of the graph: Enter opens the uses whose windows contain the start, each step
 * moves windows on and runs the setting hooks, GetNextNode picks the way out, and Exit closes what
 * is still open. Cache must run first, because a condition is reached through the `cache` entry
 * with the same index. The range marks live in the assets, which is how a window opened in one
 * call is recognised in the next. A condition whose entry is null is skipped in Enter,
 * CheckConditions and Exit alike.
 */
#include "game/flow/graph/sm_node.h"

#include <charconv>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/flow/graph/sm_conditions_node.h"

namespace nelva {

using engine::Ref;

void SMNode::Describe(engine::TypeBuilder<SMNode>& type) {
  type.Base<SMNodeBase>()
      .Field("_hasMaxTime", &SMNode::_hasMaxTime)
      .Field("_maxTime", &SMNode::_maxTime)
      .Field("settings", &SMNode::settings)
      .Field("conditions", &SMNode::conditions);
}

void SMNode::DeclarePorts() {
  AddInput("enter");
  AddOutput("exit");
  // Cache parses these names, so the two formats must match. One port is made per condition, so
  // `conditions` must be filled before this runs.
  for (std::size_t i = 0; i < conditions.size(); ++i) AddOutput("conditions " + std::to_string(i));
}

// The negated test also refuses NaN, which `_maxTime <= 0` would let through. The failure points
// at the `_maxTime` value when content gives one, otherwise at the node.
void SMNode::OnRead(engine::ReadContext& context, const engine::ContentValue& at) {
  // Normalised time is time / _maxTime: at 0 every window and the exit rule lose their meaning.
  if (!(_maxTime > 0)) {
    const engine::ContentValue* given = at.Find("_maxTime");
    context.Fail(given ? *given : at, "the _maxTime of node \"" + Name() + "\" must be greater than 0");
  }
}

// Finds each condition's target by port name: "conditions 3" loses its prefix, "3" parses to 3,
// and the connected node goes into cache[3]. Ports without the prefix, such as "exit", are passed
// over.
void SMNode::Cache() {
  cache.assign(conditions.size(), nullptr);
  static constexpr std::string_view kPrefix = "conditions ";
  for (const engine::NodePort& port : Ports()) {
    const std::string& name = port.fieldName();
    const std::size_t found = name.find(kPrefix);
    if (found == std::string::npos) continue;
    std::string rest = name;
    rest.erase(found, kPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    // The whole remainder must be a number from 0 up: "2x" stops before its end and is skipped.
    if (error != std::errc() || end != rest.data() + rest.size() || index < 0) continue;
    // An index past the end grows `cache`: with 2 conditions, index 4 makes 5 entries. The loops
    // over conditions therefore check both sizes.
    if (static_cast<std::size_t>(index) >= cache.size()) cache.resize(index + 1);
    engine::Node* target = port.ConnectedNode().Get();
    cache[index] = target ? dynamic_cast<SMNodeBase*>(target) : nullptr;
  }
}

void SMNode::DoEnterExecutionRange(SMContentAsset& asset, SMNodeBase& node, ISMPlayer& data, const ContentData& use,
                                   const TimeRangeData& window, float time, float nTime) {
  // The marks are set before the hook runs, so the hook already finds the use in range.
  asset.SetOnExecutionRange(asset.GetGUID(use.values));
  asset.EnterExecutionRange(node, data, use.values, window, time, nTime);
}

void SMNode::DoExitExecutionRange(SMContentAsset& asset, SMNodeBase& node, ISMPlayer& data, const ContentData& use,
                                  const TimeRangeData& window, float time, float nTime) {
  // Only the open mark goes. The other one stays until ExitNode, which keeps a window that has
  // passed from being opened again during this visit.
  asset.SetOutsideExecutionRange(asset.GetGUID(use.values));
  asset.ExitExecutionRange(node, data, use.values, window, time, nTime);
}

// SMPlayer stores the start time just before this call, so the time here is at or near 0. Each use
// gets EnterNode before its range hook.
void SMNode::Enter(ISMPlayer& data) {
  const float time = Now() - data.nodeInitTime();
  const float nTime = time / _maxTime;
  for (const SettingData& use : settings) {
    StateSettingAsset* asset = use.setting.Get();
    if (!asset) continue;
    asset->EnterNode(*this, data, use.values, use._timeRangeData, time, nTime);
    if (use._timeRangeData.IsInRange(time, nTime))
      DoEnterExecutionRange(*asset, *this, data, use, use._timeRangeData, time, nTime);
  }
  for (std::size_t n = 0; n < conditions.size() && n < cache.size(); ++n) {
    SMNodeBase* target = cache[n].Get();
    if (!target) continue;
    const ConditionData& use = conditions[n];
    // When the port leads to a group, the group's own uses are entered and `use.condition` is not
    // looked at; only the window of `use` counts.
    if (auto* group = dynamic_cast<SMConditionsNode*>(target)) {
      group->Enter(data, use._timeRangeData, _maxTime);
      continue;
    }
    ConditionsAsset* asset = use.condition.Get();
    if (!asset) continue;
    asset->EnterNode(*this, data, use.values, use._timeRangeData, time, nTime);
    if (use._timeRangeData.IsInRange(time, nTime))
      DoEnterExecutionRange(*asset, *this, data, use, use._timeRangeData, time, nTime);
  }
}

// Called on each side of the condition check. With steps of 0.1 s and a window from 0.12 to 0.18,
// the first call at 0.2 finds it passed but not entered: it enters, calls the Outside hook because
// `inside` is false, and exits. The second call at 0.2 finds `entered` true and only calls the
// Outside hook.
void SMNode::ExecuteSetting(const SettingData& use, ISMPlayer& data, float time, float nTime, FixedUpdateExecute order) {
  StateSettingAsset& asset = *use.setting;
  const TimeRangeData& window = use._timeRangeData;
  const UseKey key = asset.GetGUID(use.values);
  const bool passed = window.IsHigher(time, nTime);
  const bool inside = window.IsInRange(time, nTime);
  const bool entered = asset.HasEnteredExecutionRange(key);
  const bool open = asset.IsInExecutionRange(key);
  // A moment that the clock stepped over is entered, run once and left in the same step.
  if ((passed && !entered) || (inside && !open)) DoEnterExecutionRange(asset, *this, data, use, window, time, nTime);
  if (inside) {
    if (order == FixedUpdateExecute::AfterConditions) {
      asset.ExecuteUpdateAfterFixedUpdate(*this, data, use.values, time, nTime);
    } else {
      asset.ExecuteUpdateBeforeFixedUpdate(*this, data, use.values, time, nTime);
    }
  } else if (order == FixedUpdateExecute::AfterConditions) {
    asset.ExecuteUpdateAfterFixedUpdateOutside(*this, data, use.values, time, nTime);
  } else {
    asset.ExecuteUpdateBeforeFixedUpdateOutside(*this, data, use.values, time, nTime);
  }
  if ((passed && !entered) || (open && !inside)) DoExitExecutionRange(asset, *this, data, use, window, time, nTime);
}

void SMNode::FixedUpdateBeforeConditions(ISMPlayer& data, float time) {
  for (const SettingData& use : settings) {
    if (use.setting) ExecuteSetting(use, data, time, time / _maxTime, FixedUpdateExecute::BeforeConditions);
  }
}

void SMNode::FixedUpdateAfterConditions(ISMPlayer& data, float time) {
  for (const SettingData& use : settings) {
    if (use.setting) ExecuteSetting(use, data, time, time / _maxTime, FixedUpdateExecute::AfterConditions);
  }
}

bool SMNode::CheckCondition(SMNodeBase& node, const ConditionData& use, ISMPlayer& data, const TimeRangeData& window, float time,
                            float nTime) {
  // These two window types are refused for conditions: the use counts as not holding, and its
  // asset is not asked.
  if (window.tType == TimeRangeData::TimedType::ABSOLUTE || window.tType == TimeRangeData::TimedType::RELATIVE) {
    engine::Log::Error("ABSOLUTE or RELATIVE not allowed");
    return false;
  }
  ConditionsAsset& asset = *use.condition;
  const UseKey key = asset.GetGUID(use.values);
  const bool passed = window.IsHigher(time, nTime);
  const bool inside = window.IsInRange(time, nTime);
  const bool entered = asset.HasEnteredExecutionRange(key);
  const bool open = asset.IsInExecutionRange(key);
  // Unlike a setting, a stepped-over window stays open after this call. For a window from 0.12 to
  // 0.18, a check at 0.2 opens and tests it, one at 0.3 tests it again and closes it, and one at
  // 0.4 reaches CheckConditionOutside.
  if ((passed && !entered) || (inside && !open)) {
    DoEnterExecutionRange(asset, node, data, use, window, time, nTime);
    return asset.CheckCondition(node, data, use.values, window, time, nTime);
  }
  if (inside || open) {
    // The test comes before the close, so the asset is asked one last time while the use is still
    // marked open.
    const bool holds = asset.CheckCondition(node, data, use.values, window, time, nTime);
    if (open && !inside) DoExitExecutionRange(asset, node, data, use, window, time, nTime);
    return holds;
  }
  return asset.CheckConditionOutside(node, data, use.values, window, time, nTime);
}

// List order is priority: the first condition that holds ends the search, and later ones are
// neither tested nor have their windows moved on in this step.
int SMNode::CheckConditions(ISMPlayer& data, float time, float nTime) {
  for (std::size_t n = 0; n < conditions.size() && n < cache.size(); ++n) {
    SMNodeBase* target = cache[n].Get();
    if (!target) continue;
    const ConditionData& use = conditions[n];
    if (auto* group = dynamic_cast<SMConditionsNode*>(target)) {
      if (group->CheckConditions(*this, data, use._timeRangeData, time, nTime)) return static_cast<int>(n);
    } else if (use.condition && CheckCondition(*this, use, data, use._timeRangeData, time, nTime)) {
      return static_cast<int>(n);
    }
  }
  return -1;
}

Ref<SMNodeBase> SMNode::GetNextNode(ISMPlayer& data) {
  // Conditions see real game time since the node started, not the player's stepped time.
  const float time = Now() - data.nodeInitTime();
  const float nTime = time / _maxTime;
  const int holding = CheckConditions(data, time, nTime);
  // GetNode is asked at the move and not in Cache, so a group may resolve its own target after
  // this node is initialised. If it returns null the graph stays, and `exit` is not tried.
  if (holding >= 0) return cache[holding]->GetNode();
  // With a `_maxTime` of 2, 2.0 s gives 1 and stays, while 2.5 s gives 1.25 and leaves by `exit`
  // if that is connected.
  if (nTime > 1) {
    if (const engine::NodePort* exit = GetOutputPort("exit"); exit && exit->IsConnected()) {
      if (auto* next = dynamic_cast<SMNodeBase*>(exit->ConnectedNode().Get())) return next->GetNode();
    }
  }
  return nullptr;
}

// For each use an open window is closed before ExitNode. The base ExitNode drops the remaining
// mark, so the window can open again on the next visit.
void SMNode::Exit(ISMPlayer& data, float time) {
  const float nTime = time / _maxTime;
  for (const SettingData& use : settings) {
    StateSettingAsset* asset = use.setting.Get();
    if (!asset) continue;
    if (asset->IsInExecutionRange(asset->GetGUID(use.values))) {
      DoExitExecutionRange(*asset, *this, data, use, use._timeRangeData, time, nTime);
    }
    asset->ExitNode(*this, data, use.values, use._timeRangeData, time, nTime);
  }
  for (std::size_t n = 0; n < conditions.size() && n < cache.size(); ++n) {
    SMNodeBase* target = cache[n].Get();
    if (!target) continue;
    const ConditionData& use = conditions[n];
    if (auto* group = dynamic_cast<SMConditionsNode*>(target)) {
      group->Exit(data, use._timeRangeData, time, nTime);
      continue;
    }
    ConditionsAsset* asset = use.condition.Get();
    if (!asset) continue;
    if (asset->IsInExecutionRange(asset->GetGUID(use.values))) {
      DoExitExecutionRange(*asset, *this, data, use, use._timeRangeData, time, nTime);
    }
    asset->ExitNode(*this, data, use.values, use._timeRangeData, time, nTime);
  }
}

}  // namespace nelva
