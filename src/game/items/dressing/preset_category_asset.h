#pragma once
// A category of presets (hair, tops, whole outfits): the tabs of the preset screens and the groups of a random
// outfit, in the catalogue's order.

#include <string>

#include "game/foundation/common/described_asset.h"

namespace nelva {

class PresetCategoryAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<PresetCategoryAsset>& type);

  /// The name of the category's picture.
  const std::string& Thumbnail() const { return _thumbnail; }

  std::string _thumbnail;
};

}  // namespace nelva
