#pragma once
// The tutorial's progress: the steps finished, in the order they finished, and the step in progress (at most
// one; may be null). Cleared whenever the asset is loaded, so that a run starts with nothing finished until the
// provider restores the saved progress. Refusals are logged as plain lines and change nothing.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class FtueDatabase : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<FtueDatabase>& type);

  const std::vector<engine::Ref<FtueStep>>& StepsFinished() const { return stepsFinished; }
  engine::Ref<FtueStep> CurrentStep() const { return currentStep; }
  bool SkipFtue() const { return skipFtue; }

  bool FTUEInProgress() const { return currentStep && currentStep->InProgress(); }
  bool WasAlreadyFinished(engine::Ref<FtueStep> step) const;
  virtual void StartStep(engine::Ref<FtueStep> step);
  /// Unless forced, only the current step in progress can finish, and it then stops being current.
  virtual void FinishedStep(engine::Ref<FtueStep> step, bool force);
  /// Empties the finished steps and clears the current one; the steps' flags and `skipFtue` stay.
  void Clear();

  void OnEnabled() override { Clear(); }

  /// A step as the engine writes an object: "name (type)", or nothing for none.
  static std::string Text(engine::Ref<FtueStep> step);

  std::vector<engine::Ref<FtueStep>> stepsFinished;
  engine::Ref<FtueStep> currentStep;
  bool skipFtue = false;  ///< the tutorial is switched off; authored
};

}  // namespace nelva
