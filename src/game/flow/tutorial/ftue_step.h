#pragma once
// One tutorial step. Its asset name is what the game saves; `InProgress` is set by the progress database.

#include "engine/content/describe.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class FtueStep : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<FtueStep>& type);

  virtual bool InProgress() const { return inProgress_; }
  virtual void InProgress(bool value) { inProgress_ = value; }

 private:
  bool inProgress_ = false;
};

}  // namespace nelva
