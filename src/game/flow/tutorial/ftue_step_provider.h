#pragma once
// Owns the ordered tutorial steps and reacts to the step events while enabled: start requests, completions and
// reset requests. Restores the progress from the saved step names at start-up. How names are saved and how a
// reset works is the game's: `GetSteps`, `HandlePostCompleteReaction` and `HandlePostReset` throw here.
// `_database` is authored and required; the three handles may name no event.

#include <string>
#include <vector>

#include "game/flow/tutorial/ftue_database.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/game_event_handle.h"

namespace nelva {

class FtueStepProvider : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<FtueStepProvider>& type);

  const std::vector<engine::Ref<FtueStep>>& Steps() const { return _steps; }

  void OnEnabled() override;
  void OnDisabled() override;
  /// The saved names of finished steps.
  virtual std::vector<std::string> GetSteps();
  /// Persists one completed step; called also when the database refused the completion.
  virtual void HandlePostCompleteReaction(engine::Ref<FtueStep> step);
  virtual void HandlePostReset();

  /// Restores the progress: every saved step finished, and the step after the last saved one started.
  virtual void Init();
  /// The first step of that exact asset name, or null.
  engine::Ref<FtueStep> GetFtueStep(const std::string& name) const;

  FtueStepGameEventHandle OnFtueStepCompleted;
  FtueStepGameEventHandle OnStartFtueRequest;
  GameEventHandle OnResetFtueDatabaseRequest;
  std::vector<engine::Ref<FtueStep>> _steps;  ///< in tutorial order
  engine::Ref<FtueDatabase> _database;

 protected:
  void OnStartFTUERequestReaction(engine::Ref<FtueStep> step);
  void OnFtueStepCompletedReaction(engine::Ref<FtueStep> step);
  void OnResetReaction() { HandlePostReset(); }

 private:
  bool Refused(engine::Ref<FtueStep> step) const;
};

}  // namespace nelva
