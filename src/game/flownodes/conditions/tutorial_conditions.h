#pragma once
// Conditions on the tutorial's progress: the step in progress, the finished steps, and whether the tutorial is
// switched off. A step value that is not an FtueStep counts as none, and the step conditions hold for none.

#include "engine/core/ref.h"
#include "game/flow/graph/conditions_asset.h"
#include "game/flownodes/content_parameter.h"
#include "game/flownodes/tutorial/nv_ftue_step_provider.h"
#include "game/foundation/config/app_config_versions_asset.h"
#include "game/foundation/flow/game_state_events.h"

namespace nelva {

/// Holds when the step in values[0] is the current step of the provider's database. Hears game-state events with
/// a reaction that does nothing; it is never registered.
class CurrentStepCondition : public ConditionsAsset, public GameStateGameEvent::Listener {
 public:
  static void Describe(engine::TypeBuilder<CurrentStepCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;
  void OnEventRaised(GameEventT<engine::Ref<GameState>>&, engine::Ref<GameState>) override {}

  ContentParameters _params{AssetParameter("FtueStep", "Step")};
  engine::Ref<NVFtueStepProvider> steps;
};

/// Holds when the step in values[0] is among the database's finished steps.
class FTUEStepsCompletedCondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<FTUEStepsCompletedCondition>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  ContentParameters _params{AssetParameter("FtueStep", "Step")};
  engine::Ref<NVFtueStepProvider> steps;
};

/// Holds outside a release build while the database's skip switch is on.
class SkipFTUECondition : public ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<SkipFTUECondition>& type);
  bool OnCheckCondition(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime) override;

  engine::Ref<FtueDatabase> stepsDB;
  engine::Ref<AppConfigVersionsAsset> appconfig;
};

}  // namespace nelva
