/*
 * Binds each C++ type of the flow layer to the name string it is registered under, in one function
 * that first registers the engine's graph and timeline layers. The groups run from variables
 * through graphs, scene actions, clips and tracks, and players to the tutorial. Where the class
 * hierarchy is visible here, a base is registered above the types derived from it.
 */
#include "game/flow/register_flow_layer_types.h"

#include "engine/content/describe.h"
#include "engine/graph/register_graph_types.h"
#include "engine/timeline/register_timeline_types.h"
#include "game/flow/graph/sm_conditions_node.h"
#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_go_to_node.h"
#include "game/flow/graph/sm_graph.h"
#include "game/flow/graph/sm_node.h"
#include "game/flow/graph/sm_player.h"
#include "game/flow/timeline/anim_scene_action_reference_handler.h"
#include "game/flow/timeline/callback_scene_action_reference_handler.h"
#include "game/flow/timeline/game_flow_states_timeline_controller.h"
#include "game/flow/timeline/nodes_game_flow.h"
#include "game/flow/timeline/scene_action_ref_tracks.h"
#include "game/flow/timeline/stepped_timeline_player.h"
#include "game/flow/timeline/timeline_asset_track.h"
#include "game/flow/timeline/timeline_game_flow.h"
#include "game/flow/timeline/timeline_game_state.h"
#include "game/flow/timeline/timeline_launcher.h"
#include "game/flow/timeline/timeline_player_controller.h"
#include "game/flow/timeline/wait_event_tracks.h"
#include "game/flow/timeline/wait_game_event_track.h"
#include "game/flow/tutorial/ftue_step_initializer.h"
#include "game/flow/tutorial/ftue_step_provider.h"
#include "game/flow/tutorial/ftue_timeline_dealer.h"
#include "game/flow/tutorial/nv_ftue_small_step.h"
#include "game/flow/variables/global_data_save.h"

namespace nelva {

// The strings are independent of the C++ names: renaming a class leaves its string as it was, and
// a misspelt string still compiles. Content that uses a name depends on the exact spelling, so
// treat each string as part of the data format.
void RegisterFlowLayerTypes() {
  // The engine layers come first because the types below build on them: the game's clips, for
  // example, derive from engine::ClipAsset and its tracks from engine::TrackAsset.
  engine::RegisterGraphTypes();
  engine::RegisterTimelineTypes();

  engine::Register<VarGroupAsset>("UnitDataSaving.VarGroupAsset");
  engine::Register<VarAsset>("UnitDataSaving.VarAsset");
  engine::Register<GenericDataSave>("UnitDataSaving.GenericDataSave");
  engine::Register<GlobalDataSave>("UnitDataSaving.GlobalDataSave");

  // SMContentAsset precedes StateSettingAsset, which describes it as its base. Keep a new graph
  // action's base above it in the same way.
  engine::Register<SMContentAsset>("NelvaTeam.StateMachine.SMContentAsset");
  engine::Register<ConditionsAsset>("NelvaTeam.StateMachine.ConditionsAsset");
  engine::Register<StateSettingAsset>("NelvaTeam.StateMachine.StateSettingAsset");
  engine::Register<SMGraph>("NelvaTeam.StateMachine.SMGraph");
  engine::Register<SMNode>("NelvaTeam.StateMachine.SMNode");
  engine::Register<SMConditionsNode>("NelvaTeam.StateMachine.SMConditionsNode");
  engine::Register<SMGoToNode>("NelvaTeam.StateMachine.SMGoToNode");
  engine::Register<SMEntityDataSave>("NelvaTeam.StateMachine.SMEntityDataSave");
  engine::Register<SMPlayer>("NelvaTeam.StateMachine.SMPlayer");

  // The prefix in a string need not follow the source folder or the neighbouring entries, so copy
  // it from existing content rather than deriving it from the path.
  engine::Register<SceneActionReferenceIDAsset>("NelvaTeam.Timeline.SceneActionReferenceIDAsset");
  engine::Register<SceneActionReferenceListAsset>("NelvaTeam.Timeline.SceneActionReferenceListAsset");
  // The general handler stands before its two derived kinds, one that fires an animator trigger
  // and one that invokes a callback list.
  engine::Register<SceneActionReferenceHandler>("NelvaTeam.Timeline.SceneActionReferenceHandler");
  engine::Register<AnimSceneActionReferenceHandler>("NelvaTeam.Timeline.AnimSceneActionReferenceHandler");
  engine::Register<CallbackSceneActionReferenceHandler>("NelvaTeam.Timeline.CallbackSceneActionReferenceHandler");
  engine::Register<TimelineAssetGameEvent>("NelvaTeam.Timeline.GameEvents.TimelineAssetGameEvent");
  engine::Register<TimelineAssetGameEventListener>("NelvaTeam.Timeline.GameEvents.TimelineAssetGameEventListener");
  engine::Register<TimelineAssetGameEventCaller>("NelvaTeam.Timeline.GameEvents.TimelineAssetGameEventCaller");

  // Clips and tracks are registered in pairs, clip first. A track built on BaseTimelineTrack
  // accepts one clip type only, so adding such a track takes two lines here, one for the track and
  // one for its clip. The templates BaseTimelineClip and BaseTimelineTrack themselves get no name;
  // only concrete types do.
  engine::Register<SceneActionRefExecuterTimelineClip>("NelvaTeam.Timeline.SceneActionRefExecuterTimelineClip");
  engine::Register<SceneActionRefExecuterTimelineTrack>("NelvaTeam.Timeline.SceneActionRefExecuterTimelineTrack");
  engine::Register<SceneActionRefActiveTimelineClip>("NelvaTeam.Timeline.SceneActionRefActiveTimelineClip");
  engine::Register<SceneActionRefActiveTimelineTrack>("NelvaTeam.Timeline.SceneActionRefActiveTimelineTrack");
  engine::Register<AnimSceneActionReferenceTimelineClip>("NelvaTeam.Timeline.AnimSceneActionReferenceTimelineClip");
  engine::Register<AnimSceneActionReferenceTimelineTrack>("NelvaTeam.Timeline.AnimSceneActionReferenceTimelineTrack");
  engine::Register<WaitEventTimelineClip>("NelvaTeam.Timeline.WaitEventTimelineClip");
  engine::Register<WaitEventTimelineTrack>("NelvaTeam.Timeline.WaitEventTimelineTrack");
  engine::Register<WaitBoolEventTimelineClip>("NelvaTeam.Timeline.WaitBoolEventTimelineClip");
  engine::Register<WaitBoolEventTimelineTrack>("NelvaTeam.Timeline.WaitBoolEventTimelineTrack");
  engine::Register<TimelineAssetClip>("NelvaTeam.Timeline.TimelineAssetClip");
  engine::Register<TimelineAssetTrack>("NelvaTeam.Timeline.TimelineAssetTrack");
  engine::Register<WaitGameEventClip>("NelvaTeam.Timeline.WaitGameEventClip");
  engine::Register<WaitGameEventTrack>("NelvaTeam.Timeline.WaitGameEventTrack");

  engine::Register<TimelinePlayerController>("NelvaTeam.Timeline.TimelinePlayerController");
  engine::Register<SteppedTimelinePlayer>("NelvaTeam.Timeline.SteppedTimelinePlayer");
  // TimelineController and TimelineDealer each precede the game-state version derived from them.
  // The entry struct nested in GameStateTimelineDealer has a description but no name here, as the
  // dealer holds its entries by value in a plain vector.
  engine::Register<TimelineController>("NelvaTeam.Timeline.TimelineController");
  engine::Register<GameFlowStatesTimelineController>("NelvaTeam.Timeline.GameFlowStatesTimelineController");
  engine::Register<TimelineDealer>("NelvaTeam.Timeline.TimelineDealer");
  engine::Register<GameStateTimelineDealer>("NelvaTeam.Timeline.GameStateTimelineDealer");
  engine::Register<TimelineLauncher>("NelvaTeam.Timeline.TimelineLauncher");
  // These three use the GameStateSystem prefix although their headers sit in the timeline folder
  // with the types above.
  engine::Register<TimelineGameState>("NelvaTeam.GameStateSystem.TimelineGameState");
  engine::Register<TimelineGameFlow>("NelvaTeam.GameStateSystem.TimelineGameFlow");
  engine::Register<NodesGameFlow>("NelvaTeam.GameStateSystem.NodesGameFlow");

  engine::Register<FtueStep>("NelvaTeam.FTUE.FtueStep");
  engine::Register<FtueDatabase>("NelvaTeam.FTUE.FtueDatabase");
  engine::Register<FtueStepProvider>("NelvaTeam.FTUE.FtueStepProvider");
  // This dealer keeps the Timeline prefix, unlike the tutorial types around it.
  engine::Register<FtueTimelineDealer>("NelvaTeam.Timeline.FtueTimelineDealer");
  // Event types go through RegisterEventFamily with a single name, not through engine::Register; a
  // new tutorial event should follow this form.
  RegisterEventFamily<FtueStepGameEvent>("NelvaTeam.FTUE.FtueStepGameEvent");
  // From here the prefix changes from NelvaTeam to NelvaTravel, so a tutorial type's string
  // depends on which of the two groups it belongs to.
  engine::Register<FtueStepInitializer>("NelvaTravel.FTUE.FtueStepInitializer");
  engine::Register<NVFTUEStepCategory>("NelvaTravel.FTUE.NVFTUEStepCategory");
  engine::Register<NVFTUESmallStep>("NelvaTravel.FTUE.NVFTUESmallStep");
  RegisterEventFamily<FTUESmallStepAnalyticGameEvent>("NelvaTravel.FTUE.FTUESmallStepAnalyticGameEvent");
}

}  // namespace nelva
