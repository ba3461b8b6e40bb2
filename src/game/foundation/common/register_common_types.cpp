#include "engine/content/describe.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterCommonTypes() { engine::Register<IDAsset>("com.ZEK.Common.IDAsset"); }

}  // namespace nelva
