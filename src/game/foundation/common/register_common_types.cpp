#include "engine/content/describe.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/foundation/common/application_quit.h"
#include "game/foundation/common/asset_enum.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/camera_layer_distance.h"
#include "game/foundation/common/change_target_frame_rate.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/common/generic_variable_asset.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/common/persistent_scene_object.h"
#include "game/foundation/common/routine_helper.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterCommonTypes() {
  engine::Register<DescribedAsset>("com.ZEK.Common.DescribedAsset");
  engine::Register<ReloadedAsset>("com.ZEK.Common.ReloadedAsset.ReloadedAsset");
  engine::Register<IDAsset>("com.ZEK.Common.IDAsset");
  engine::Register<AssetValue>("com.ZEK.Common.AssetEnum.AssetValue");
  engine::Register<AssetEnum>("com.ZEK.Common.AssetEnum.AssetEnum");
  engine::Register<BoolAsset>("NelvaTravel.Tools.BoolAsset");
  engine::Register<IntAsset>("NelvaTravel.Tools.IntAsset");
  engine::Register<AnimationCurveAsset>("NelvaTravel.Tools.AnimationCurveAsset");
  engine::Register<RoutineHelper>("com.ZEK.Common.RoutineHelper");
  engine::Register<PersistentSceneObject>("com.ZEK.Common.PersistentSceneObject");
  engine::Register<ApplicationQuit>("com.ZEK.Common.ApplicationQuit");
  engine::Register<ChangeTargetFrameRate>("com.ZEK.Common.ChangeTargetFrameRate");
  engine::Register<CameraLayerDistance>("NelvaTeam.Core.CameraLayerDistance");

  RegisterEventFamily<BoolAssetGameEvent>("com.ZEK.GameEvents.BoolAssetGameEvent");
  RegisterEventFamily<IntAssetGameEvent>("com.ZEK.GameEvents.IntAssetGameEvent");
  RegisterEventFamily<IDAssetGameEvent>("NelvaTeam.Core.IDAssetGameEvent");
}

}  // namespace nelva
