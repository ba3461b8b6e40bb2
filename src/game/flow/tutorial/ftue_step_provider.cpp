/*
 * Turns saved step names and step events into calls on the progress database. Init replays the
 * saved names as forced finishes and then starts the following step. Start and completion events
 * pass through Refused first, and the database then applies its own checks. A derived class has to
 * override the three throwing methods before Init, completions and resets can work.
 */
#include "game/flow/tutorial/ftue_step_provider.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace nelva {

using engine::Ref;

void FtueStepProvider::Describe(engine::TypeBuilder<FtueStepProvider>& type) {
  type.Base<DescribedAsset>()
      .Field("OnFtueStepCompleted", &FtueStepProvider::OnFtueStepCompleted)
      .Field("OnStartFtueRequest", &FtueStepProvider::OnStartFtueRequest)
      .Field("OnResetFtueDatabaseRequest", &FtueStepProvider::OnResetFtueDatabaseRequest)
      .Field("_steps", &FtueStepProvider::_steps)
      .Field("_database", &FtueStepProvider::_database)
      .Method("Init", &FtueStepProvider::Init);
}

void FtueStepProvider::OnEnabled() {
  OnStartFtueRequest.AddEventListener({this, &FtueStepProvider::OnStartFTUERequestReaction});
  OnFtueStepCompleted.AddEventListener({this, &FtueStepProvider::OnFtueStepCompletedReaction});
  OnResetFtueDatabaseRequest.AddEventListener({this, &FtueStepProvider::OnResetReaction});
}

// Each removal names the same object and method as its addition in OnEnabled; a new listener has
// to be added to both.
void FtueStepProvider::OnDisabled() {
  OnStartFtueRequest.RemoveEventListener({this, &FtueStepProvider::OnStartFTUERequestReaction});
  OnFtueStepCompleted.RemoveEventListener({this, &FtueStepProvider::OnFtueStepCompletedReaction});
  OnResetFtueDatabaseRequest.RemoveEventListener({this, &FtueStepProvider::OnResetReaction});
}

std::vector<std::string> FtueStepProvider::GetSteps() {
  throw engine::NotImplementedError("FtueStepProvider.GetSteps is provided by the game");
}

void FtueStepProvider::HandlePostCompleteReaction(Ref<FtueStep>) {
  throw engine::NotImplementedError("FtueStepProvider.HandlePostCompleteReaction is provided by the game");
}

void FtueStepProvider::HandlePostReset() {
  throw engine::NotImplementedError("FtueStepProvider.HandlePostReset is provided by the game");
}

Ref<FtueStep> FtueStepProvider::GetFtueStep(const std::string& name) const {
  for (const Ref<FtueStep>& step : _steps) {
    // Empty entries are skipped, and of two steps with the same name the earlier wins.
    if (step && step->Name() == name) return step;
  }
  return nullptr;
}

void FtueStepProvider::Init() {
  const std::vector<std::string> names = GetSteps();
  for (const std::string& name : names) {
    const Ref<FtueStep> step = GetFtueStep(name);
    if (!step) {
      engine::Log::Warning("{} step does not exist.", name);
      continue;
    }
    // Forced because no saved step is in progress during the restore; an unforced finish would be
    // refused.
    _database->FinishedStep(step, true);
  }
  // With nothing saved no step is started here, and back() below needs at least one name.
  if (names.empty()) return;
  const Ref<FtueStep> last = GetFtueStep(names.back());
  auto found = last ? std::find(_steps.begin(), _steps.end(), last) : _steps.end();
  // Signed, so that -1 can stand for no match and an empty _steps gives -1 < -1, which starts
  // nothing. With steps A, B, C and B saved last, the index is 1 and C starts; with C last, 2 is
  // not below 2 and nothing does.
  const long index = found == _steps.end() ? -1 : static_cast<long>(found - _steps.begin());
  // After a last name that matches no step, this starts the first step.
  if (index < static_cast<long>(_steps.size()) - 1) _database->StartStep(_steps[index + 1]);
}

bool FtueStepProvider::Refused(Ref<FtueStep> step) const {
  // Membership is tested first, so a step outside _steps never reaches the database.
  if (std::find(_steps.begin(), _steps.end(), step) == _steps.end()) {
    engine::Log::Warning("{} step does not exist.", FtueDatabase::Text(step));
    return true;
  }
  if (_database->WasAlreadyFinished(step)) {
    engine::Log::Warning("{} step was already completed. Make sure there is not any duplicated behaviour",
                         FtueDatabase::Text(step));
    return true;
  }
  return false;
}

void FtueStepProvider::OnStartFTUERequestReaction(Ref<FtueStep> step) {
  if (!Refused(step)) _database->StartStep(step);
}

void FtueStepProvider::OnFtueStepCompletedReaction(Ref<FtueStep> step) {
  // A completion for a step already in the finished list stops here and is not persisted again.
  if (Refused(step)) return;
  _database->FinishedStep(step, false);
  // The game persists the step also when the database refused it.
  HandlePostCompleteReaction(step);
}

}  // namespace nelva
