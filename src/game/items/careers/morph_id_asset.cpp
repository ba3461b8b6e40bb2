/*
 * Describes the blend-shape name to the engine, together with the fields of DescribedAsset.
 */
#include "game/items/careers/morph_id_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void MorphIDAsset::Describe(engine::TypeBuilder<MorphIDAsset>& type) {
  type.Base<DescribedAsset>().Field("_morphID", &MorphIDAsset::_morphID);
}

}  // namespace nelva
