/*
 * Registers the graph's conditions and then its settings with the engine, each group under a name
 * prefix of its own. The dialogue and interaction state types are not covered here;
 * RegisterGuidanceTypes registers those.
 */
#include "game/flownodes/register_flownodes_types.h"

#include "engine/content/describe.h"
#include "game/flownodes/conditions/event_wait_conditions.h"
#include "game/flownodes/conditions/query_conditions.h"
#include "game/flownodes/conditions/tutorial_conditions.h"
#include "game/flownodes/settings/event_settings.h"
#include "game/flownodes/settings/guidance_settings.h"
#include "game/flownodes/settings/list_and_window_settings.h"
#include "game/flownodes/settings/set_bool_var_setting.h"
#include "game/flownodes/settings/spawn_settings.h"

namespace nelva {

void RegisterFlowNodesTypes() {
  // A std::string, so that + can join it to the literals; two bare literals would not add. It ends
  // in the dot, which gives names such as NelvaTeam.GraphTools.Conditions.GameEventWaitCondition.
  const std::string conditions = "NelvaTeam.GraphTools.Conditions.";
  engine::Register<GameEventWaitCondition>(conditions + "GameEventWaitCondition");
  engine::Register<BoolGameEventWaitCondition>(conditions + "BoolGameEventWaitCondition");
  engine::Register<EnvironmentWaitCondition>(conditions + "EnvironmentWaitCondition");
  engine::Register<Vector2BoolGameEventWaitCondition>(conditions + "Vector2BoolGameEventWaitCondition");
  engine::Register<WaitEventStateChangeCondition>(conditions + "WaitEventStateChangeCondition");
  engine::Register<BoolGameEventWaitCheckCondition>(conditions + "BoolGameEventWaitCheckCondition");
  engine::Register<WaitForEventWithHotspot>(conditions + "WaitForEventWithHotspot");
  engine::Register<WaitForStateChangeCondition>(conditions + "WaitForStateChangeCondition");
  engine::Register<EvalVarIntCondition>(conditions + "EvalVarIntCondition");
  engine::Register<EvalVarBoolCondition>(conditions + "EvalVarBoolCondition");
  engine::Register<SceneLoadWaitCondition>(conditions + "SceneLoadWaitCondition");
  engine::Register<CurrentStateAsset>(conditions + "CurrentStateAsset");
  engine::Register<CurrentStateCondition>(conditions + "CurrentStateCondition");
  engine::Register<CurrentStepCondition>(conditions + "CurrentStepCondition");
  engine::Register<FTUEStepsCompletedCondition>(conditions + "FTUEStepsCompletedCondition");
  engine::Register<SkipFTUECondition>(conditions + "SkipFTUECondition");

  // From here on the names take this prefix. A setting joined to the conditions prefix by mistake
  // would still compile, but be registered under another name.
  const std::string settings = "NelvaTeam.GraphTools.Settings.";
  engine::Register<GameEventSetting>(settings + "GameEventSetting");
  // This type and the next share one base and one event type, so their registered names are what
  // tells them apart.
  engine::Register<ActivateUISequence>(settings + "ActivateUISequence");
  engine::Register<IndicatorIDSetting>(settings + "IndicatorIDSetting");
  engine::Register<OnGameStateChangeState>(settings + "OnGameStateChangeState");
  engine::Register<StepsFTUE>(settings + "StepsFTUE");
  engine::Register<TagsSetting>(settings + "TagsSetting");
  engine::Register<BoolEventSetting>(settings + "BoolEventSetting");
  engine::Register<GameItemGameEventSetting>(settings + "GameItemGameEventSetting");
  // Raises the same event type as the setting above, with an outfit in place of a general item;
  // the two need separate names.
  engine::Register<OutfitAssetSetting>(settings + "OutfitAssetSetting");
  engine::Register<GetTransformEventSetting>(settings + "GetTransformEventSetting");
  engine::Register<TLPlaySoundSetting>(settings + "TLPlaySoundSetting");
  engine::Register<WindowIDAssetSetting>(settings + "WindowIDAssetSetting");
  engine::Register<OnInteractionStateChangedEvtSetting>(settings + "OnInteractionStateChangedEvtSetting");
  engine::Register<OnDialogueConfigEvtSetting>(settings + "OnDialogueConfigEvtSetting");
  engine::Register<OnDialogueRequestBoxOutSetting>(settings + "OnDialogueRequestBoxOutSetting");
  engine::Register<AnalyticsFTUESmallStepEventSetting>(settings + "AnalyticsFTUESmallStepEventSetting");
  engine::Register<SetBoolVarSetting>(settings + "SetBoolVarSetting");
  engine::Register<LoadCharacterSetting>(settings + "LoadCharacterSetting");
  engine::Register<SpawnCharNSK>(settings + "SpawnCharNSK");
}

}  // namespace nelva
