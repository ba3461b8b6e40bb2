/*
 * Compares tutorial progress, held in an FtueDatabase, with what a graph node asks for. The two
 * step tests reach the database through a step provider, while the skip test refers to it
 * directly. Progress is read anew at each test and nothing is changed.
 */
#include "game/flownodes/conditions/tutorial_conditions.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/flownodes/use_values.h"

namespace nelva {
namespace {

// Turns a missing provider into a missing database, so that callers need one null check for both.
engine::Ref<FtueDatabase> DatabaseOf(const engine::Ref<NVFtueStepProvider>& provider) {
  return provider ? provider->_database : nullptr;
}

}  // namespace

void CurrentStepCondition::Describe(engine::TypeBuilder<CurrentStepCondition>& type) {
  type.Base<ConditionsAsset>().Field("steps", &CurrentStepCondition::steps);
}

// The empty step is answered before the database is looked up, so a node with no step passes even
// when no provider is set.
bool CurrentStepCondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float,
                                            float) {
  engine::Ref<FtueStep> step = ObjectAt<FtueStep>(values, 0);
  if (!step) return true;
  engine::Ref<FtueDatabase> database = DatabaseOf(steps);
  return database && database->CurrentStep() == step;
}

void FTUEStepsCompletedCondition::Describe(engine::TypeBuilder<FTUEStepsCompletedCondition>& type) {
  type.Base<ConditionsAsset>().Field("steps", &FTUEStepsCompletedCondition::steps);
}

// A step still in progress fails until it appears in the finished list, wherever it stands there.
bool FTUEStepsCompletedCondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float,
                                                   float) {
  engine::Ref<FtueStep> step = ObjectAt<FtueStep>(values, 0);
  if (!step) return true;
  engine::Ref<FtueDatabase> database = DatabaseOf(steps);
  if (!database) return false;
  const auto& finished = database->StepsFinished();
  return std::find(finished.begin(), finished.end(), step) != finished.end();
}

void SkipFTUECondition::Describe(engine::TypeBuilder<SkipFTUECondition>& type) {
  type.Base<ConditionsAsset>().Field("stepsDB", &SkipFTUECondition::stepsDB).Field("appconfig", &SkipFTUECondition::appconfig);
}

// The version type is tested before the database, so in a release the skip switch is not even
// read.
bool SkipFTUECondition::OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {
  return appconfig && appconfig->currentVersionType != AppConfigVersionsAsset::VersionType::RELEASE && stepsDB &&
         stepsDB->SkipFtue();
}

}  // namespace nelva
