/*
 * Describes both tag kinds to the engine; neither adds fields, only its base.
 */
#include "game/items/tags/tag_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void TagAsset::Describe(engine::TypeBuilder<TagAsset>& type) { type.Base<IDAsset>(); }

void ARTagAsset::Describe(engine::TypeBuilder<ARTagAsset>& type) { type.Base<TagAsset>(); }

}  // namespace nelva
