#include "game/foundation/common/described_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void DescribedAsset::Describe(engine::TypeBuilder<DescribedAsset>& type) {
  type.Base<engine::Asset>().Field("_description", &DescribedAsset::_description);
}

void ReloadedAsset::Describe(engine::TypeBuilder<ReloadedAsset>& type) { type.Base<DescribedAsset>(); }

}  // namespace nelva
