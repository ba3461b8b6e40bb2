/*
 * Adds no field to content: the description only names SMContentAsset as base.
 */
#include "game/flow/graph/state_setting_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void StateSettingAsset::Describe(engine::TypeBuilder<StateSettingAsset>& type) { type.Base<SMContentAsset>(); }

}  // namespace nelva
