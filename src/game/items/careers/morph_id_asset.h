#pragma once
// The name of one blend shape on the character's mesh, as the presets' morph records name it.

#include <string>

#include "game/foundation/common/described_asset.h"

namespace nelva {

class MorphIDAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<MorphIDAsset>& type);

  const std::string& MorphId() const { return _morphID; }

  std::string _morphID;  ///< authored
};

}  // namespace nelva
