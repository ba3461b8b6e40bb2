/*
 * Describes the picture name as a field, on top of what the base asset type describes.
 */
#include "game/items/dressing/preset_category_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void PresetCategoryAsset::Describe(engine::TypeBuilder<PresetCategoryAsset>& type) {
  type.Base<DescribedAsset>().Field("_thumbnail", &PresetCategoryAsset::_thumbnail);
}

}  // namespace nelva
