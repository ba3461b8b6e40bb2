#pragma once
// Names a group of variables for the editor; no data and no run-time use.

#include "game/foundation/common/id_asset.h"

namespace nelva {

class VarGroupAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<VarGroupAsset>& type);
};

}  // namespace nelva
