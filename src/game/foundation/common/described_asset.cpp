#include "game/foundation/common/described_asset.h"

#include "engine/content/describe.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

void DescribedAsset::Describe(engine::TypeBuilder<DescribedAsset>& type) {
  type.Base<engine::Asset>().Field("_description", &DescribedAsset::_description);
}

void ReloadedAsset::Describe(engine::TypeBuilder<ReloadedAsset>& type) { type.Base<DescribedAsset>(); }

void IDAsset::Describe(engine::TypeBuilder<IDAsset>& type) { type.Base<DescribedAsset>(); }

}  // namespace nelva
