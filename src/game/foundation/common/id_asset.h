#pragma once
// An identifier asset: its identity is the asset itself, and its asset name is what saved data and services see.
// Owned by the engine like every asset.

#include "game/foundation/common/described_asset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

/// Marks identifiers that registries collect.
class IRegistrableID {
 public:
  virtual ~IRegistrableID() = default;
};

class IDAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<IDAsset>& type);
};

}  // namespace nelva
