/*
 * Registers the types of the indicator system with the engine, pairing each C++ class with an
 * explicit string name. Most names are built from one of two prefixes, `system` and the longer
 * `tools`, while a few types go in under a bare name. The strings are written out rather than
 * derived from the classes, so renaming a class or moving it to another namespace leaves its
 * registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/world/indicators/actions_indicator_behaviour.h"
#include "game/world/indicators/activate_indicator_target_by_transform.h"
#include "game/world/indicators/activate_indicator_target_earth_globe.h"
#include "game/world/indicators/activate_indicator_target_until_captured.h"
#include "game/world/indicators/de_activate_indicator.h"
#include "game/world/indicators/follow_indicator_target_in_screen.h"
#include "game/world/indicators/follow_indicator_target_on_camera.h"
#include "game/world/indicators/follow_indicator_target_on_canvas.h"
#include "game/world/indicators/follow_nearest_target_out_of_camera.h"
#include "game/world/indicators/get_transform_game_item_handler.h"
#include "game/world/indicators/handler_tranform_game_item.h"
#include "game/world/indicators/handler_tranform_outfit_game_item.h"
#include "game/world/indicators/indicator_behaviour_base.h"
#include "game/world/indicators/indicator_manager.h"
#include "game/world/indicators/indicator_manager_render.h"
#include "game/world/indicators/indicator_system_id_asset.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_boards.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_target_game_event.h"
#include "game/world/indicators/indicator_target_render.h"
#include "game/world/indicators/indicator_targets_list.h"
#include "game/world/indicators/snap_to_indicator_target_on_camera.h"

namespace nelva {

void RegisterIndicatorTypes() {
  // The prefix carries its own trailing dot, so a line appends just the rest of the name: with
  // "IndicatorTarget" the result ends in `IndicatorSystem.IndicatorTarget`. Without the dot the
  // two parts would fuse into one word.
  const std::string system = "NelvaTeam.IndicatorSystem.";
  engine::Register<IndicatorTargetConfig>(system + "IndicatorTargetConfig");
  engine::Register<IndicatorTarget>(system + "IndicatorTarget");
  engine::Register<IndicatorTargetsList>(system + "IndicatorTargetsList");
  // Two distinct classes are called IndicatorSystemIDAsset. This one takes the prefix and the one
  // from `global` takes the bare name, so the prefix is what keeps their registered names apart.
  engine::Register<IndicatorSystemIDAsset>(system + "IndicatorSystemIDAsset");
  engine::Register<global::IndicatorSystemIDAsset>("IndicatorSystemIDAsset");
  engine::Register<IndicatorTargetBoards>(system + "IndicatorTargetBoards");
  engine::Register<IndicatorTargetBoardsOffset>(system + "IndicatorTargetBoardsOffset");
  engine::Register<IndicatorManager>(system + "IndicatorManager");
  engine::Register<IndicatorBehaviourBase>(system + "IndicatorBehaviourBase");
  engine::Register<ActionsIndicatorBehaviour>(system + "ActionsIndicatorBehaviour");
  // The render classes have a further `Implementations.` segment in their names, which `system`
  // does not supply.
  engine::Register<IndicatorTargetRender>(system + "Implementations.IndicatorTargetRender");
  engine::Register<IndicatorManagerRender>(system + "Implementations.IndicatorManagerRender");
  // The event type goes through its own registration function and under a complete name, so a
  // change to `system` does not reach it.
  RegisterEventFamily<IndicatorTargetGameEvent>("com.ZEK.GameEvents.IndicatorTargetGameEvent");

  // Built on `system`, so changing that prefix renames the tools as well.
  const std::string tools = system + "Tools.";
  engine::Register<IndicatorTargetConfigExtra>(tools + "IndicatorTargetConfigExtra");
  engine::Register<FollowIndicatorTargetOnCamera>(tools + "FollowIndicatorTargetOnCamera");
  engine::Register<FollowIndicatorTargetOnCameraExtras>(tools + "FollowIndicatorTargetOnCameraExtras");
  engine::Register<FollowIndicatorTargetOnCanvas>(tools + "FollowIndicatorTargetOnCanvas");
  engine::Register<SnapToIndicatorTargetOnCamera>(tools + "SnapToIndicatorTargetOnCamera");
  engine::Register<FollowIndicatorTargetInScreen>(tools + "FollowIndicatorTargetInScreen");
  engine::Register<ActivateIndicatorTargetByTransform>(tools + "ActivateIndicatorTargetByTransform");
  engine::Register<GetTransformGameItemHandler>(tools + "GetTransformGameItemHandler");
  // These four are registered without a prefix although they stand among the tools; adding `tools`
  // here would change the names they are known by.
  engine::Register<ActivateIndicatorTargetEarthGlobe>("ActivateIndicatorTargetEarthGlobe");
  engine::Register<DeActivateIndicator>("DeActivateIndicator");
  engine::Register<HandlerTranformGameItem>("HandlerTranformGameItem");
  engine::Register<HandlerTranformOutfitGameItem>("HandlerTranformOutfitGameItem");
  // The game's own: a collectible's marker until its capture, and the arrow on the nearest target out of view.
  engine::Register<ActivateIndicatorTargetUntilCaptured>(tools + "ActivateIndicatorTargetUntilCaptured");
  engine::Register<FollowNearestTargetOutOfCamera>(tools + "FollowNearestTargetOutOfCamera");
}

}  // namespace nelva
