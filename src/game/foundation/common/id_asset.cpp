#include "game/foundation/common/id_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void IDAsset::Describe(engine::TypeBuilder<IDAsset>& type) { type.Base<DescribedAsset>(); }

}  // namespace nelva
