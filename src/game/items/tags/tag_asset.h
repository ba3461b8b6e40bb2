#pragma once
// A tag: an identity asset that names a game situation (a career, a destination, day or night, a tutorial step).
// Tags compare by identity. The augmented-reality tags that product presets carry are their own kind.

#include "game/foundation/common/id_asset.h"

namespace nelva {

class TagAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<TagAsset>& type);
};

class ARTagAsset : public TagAsset {
 public:
  static void Describe(engine::TypeBuilder<ARTagAsset>& type);
};

}  // namespace nelva
