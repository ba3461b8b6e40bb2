#pragma once
// The world tags that the product presets carry, collected from the preset catalogue for authoring and for
// whoever wires it: nothing in code rebuilds the list, `UpdateTags` is called by authored wiring. A tag carried
// by several presets is listed once for each of them. Presets that are not product presets carry no world tags
// and are passed over. The catalogue is authored.

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/items/tags/tag_asset.h"

namespace nelva {

class PresetsListAsset;

class ARTagManagerAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<ARTagManagerAsset>& type);

  /// Empties the list, then appends every preset's world tags in catalogue order.
  void UpdateTags();

  engine::Ref<PresetsListAsset> _presetsListAsset;
  std::vector<engine::Ref<ARTagAsset>> _arTagsAssets;
};

}  // namespace nelva
