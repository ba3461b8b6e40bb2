#pragma once
// The base data assets: a developer description, and the asset that resets its run-time state when loaded.

#include <string>

#include "engine/content/asset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class DescribedAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DescribedAsset>& type);

  /// Only authoring tools read these.
  virtual bool HasCustomIcon() const { return false; }
  virtual std::string IconFileName() const { return ""; }

  std::string _description;  ///< a developer note, never read at run time
};

class ReloadedAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<ReloadedAsset>& type);
};

}  // namespace nelva
