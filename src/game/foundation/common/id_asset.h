#pragma once
// An identifier with no data: the asset object itself is the identifier, so two references name the same
// identifier exactly when they refer to the same asset. Where an identifier is written out (saved data,
// preference keys, logs, the sound engine) its asset name is used. Tags, variables, tutorial steps, sound events
// and many other identifier kinds derive from it.

#include "game/foundation/common/described_asset.h"

namespace nelva {

/// Marks a class whose assets can key a registry.
class IRegistrableID {
 public:
  virtual ~IRegistrableID() = default;
};

class IDAsset : public DescribedAsset, public IRegistrableID {
 public:
  static void Describe(engine::TypeBuilder<IDAsset>& type);
};

}  // namespace nelva
