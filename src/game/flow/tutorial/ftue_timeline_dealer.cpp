#include "game/flow/tutorial/ftue_timeline_dealer.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {

void FtueTimelineDealer::TimelineForFtueStep::Describe(engine::TypeBuilder<TimelineForFtueStep>& type) {
  type.Field("timeline", &TimelineForFtueStep::timeline)
      .Field("completedSteps", &TimelineForFtueStep::completedSteps)
      .Field("notCompletedSteps", &TimelineForFtueStep::notCompletedSteps)
      .Field("advanced", &TimelineForFtueStep::advanced);
}

void FtueTimelineDealer::Describe(engine::TypeBuilder<FtueTimelineDealer>& type) {
  type.Base<TimelineDealer>().Field("dataBase", &FtueTimelineDealer::dataBase).Field("timelines", &FtueTimelineDealer::timelines);
}

bool FtueTimelineDealer::Matches(const TimelineForFtueStep& entry) const {
  const FtueDatabase& database = *dataBase;
  if (!entry.advanced) {
    return !entry.notCompletedSteps.empty() && entry.notCompletedSteps.front() &&
           !database.WasAlreadyFinished(entry.notCompletedSteps.front());
  }
  const auto finished = [&](const engine::Ref<FtueStep>& step) { return database.WasAlreadyFinished(step); };
  return std::all_of(entry.completedSteps.begin(), entry.completedSteps.end(), finished) &&
         std::none_of(entry.notCompletedSteps.begin(), entry.notCompletedSteps.end(), finished);
}

engine::Ref<engine::TimelineAsset> FtueTimelineDealer::GetTimeline() {
  if (dataBase->SkipFtue()) return defaultTimeline;
  for (const TimelineForFtueStep& entry : timelines) {
    if (Matches(entry)) return entry.timeline;
  }
  return defaultTimeline;
}

}  // namespace nelva
