/*
 * Tracks tutorial progress as a list of finished steps plus one slot for the current step.
 * StartStep fills the slot only when it is empty, and an unforced FinishedStep empties it again.
 * The InProgress flag lives on the step itself and has to agree with the slot for a normal finish.
 */
#include "game/flow/tutorial/ftue_database.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

using engine::Ref;

void FtueStep::Describe(engine::TypeBuilder<FtueStep>& type) { type.Base<IDAsset>(); }

void FtueDatabase::Describe(engine::TypeBuilder<FtueDatabase>& type) {
  type.Base<DescribedAsset>()
      .Field("stepsFinished", &FtueDatabase::stepsFinished)
      .Field("currentStep", &FtueDatabase::currentStep)
      .Field("skipFtue", &FtueDatabase::skipFtue);
}

std::string FtueDatabase::Text(Ref<FtueStep> step) {
  const FtueStep* shown = step.Get();
  if (!shown) return "";
  return shown->Name() + " (" + (shown->Type() ? shown->Type()->name : std::string("FtueStep")) + ")";
}

bool FtueDatabase::WasAlreadyFinished(Ref<FtueStep> step) const {
  return std::find(stepsFinished.begin(), stepsFinished.end(), step) != stepsFinished.end();
}

void FtueDatabase::StartStep(Ref<FtueStep> step) {
  if (WasAlreadyFinished(step)) {
    engine::Log::Info("{} is already finished...", Text(step));
  } else if (currentStep && currentStep == step) {
    engine::Log::Info("{} is already in progress...", Text(step));
  } else if (currentStep) {
    engine::Log::Info("{} is in progress...", Text(currentStep));
  } else {
    currentStep = step;
    if (step) step->InProgress(true);
  }
}

void FtueDatabase::FinishedStep(Ref<FtueStep> step, bool force) {
  // The null test comes before the flag is read. Forcing skips all three conditions.
  if (!force && (!step || currentStep != step || !step->InProgress())) {
    engine::Log::Info("{} was not in progress...", Text(step));
    return;
  }
  // Finishing a step twice by force lists it once.
  if (!WasAlreadyFinished(step)) stepsFinished.push_back(step);
  // A forced finish leaves the current step and its flag as they are, even when it is the same
  // step.
  if (!force) {
    currentStep->InProgress(false);
    currentStep = nullptr;
  }
}

void FtueDatabase::Clear() {
  stepsFinished.clear();
  currentStep = nullptr;
}

}  // namespace nelva
