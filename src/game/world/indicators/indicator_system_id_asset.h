#pragma once
// The identifier kind of indicator targets. The game declares a second kind of the same name, registered in the
// global namespace, which content uses for its own targets; both are plain identifiers.

#include "game/foundation/common/id_asset.h"

namespace nelva {

class IndicatorSystemIDAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<IndicatorSystemIDAsset>& type);
};

namespace global {

class IndicatorSystemIDAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<IndicatorSystemIDAsset>& type);
};

}  // namespace global

}  // namespace nelva
