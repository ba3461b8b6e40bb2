/*
 * Rebuilds a flat list of tags by walking the preset catalogue and copying the tags of the presets
 * of one derived type.
 */
#include "game/items/careers/ar_tag_manager_asset.h"

#include "engine/content/describe.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/dressing/presets_list_asset.h"

namespace nelva {

void ARTagManagerAsset::Describe(engine::TypeBuilder<ARTagManagerAsset>& type) {
  type.Base<engine::Asset>()
      .Field("_presetsListAsset", &ARTagManagerAsset::_presetsListAsset)
      .Field("_arTagsAssets", &ARTagManagerAsset::_arTagsAssets)
      .Method("UpdateTags", &ARTagManagerAsset::UpdateTags);
}

void ARTagManagerAsset::UpdateTags() {
  // Cleared before the catalogue is checked, so a null catalogue leaves an empty list, not the
  // previous one.
  _arTagsAssets.clear();
  PresetsListAsset* presets = _presetsListAsset.Get();
  if (!presets) return;
  for (const engine::Ref<PresetGameItem>& preset : presets->GetList()) {
    // The cast gives null for an empty entry as well as for another preset type, so one test
    // covers both.
    const auto* product = dynamic_cast<const QZPresetGameItem*>(preset.Get());
    if (product) _arTagsAssets.insert(_arTagsAssets.end(), product->Tags().begin(), product->Tags().end());
  }
}

}  // namespace nelva
