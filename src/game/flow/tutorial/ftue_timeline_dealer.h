#pragma once
// Picks a game state's timeline by tutorial progress: the first entry that matches, else the default; always the
// default while the tutorial is skipped. A plain entry matches when its first not-completed step is not finished;
// an advanced one when all its completed steps are finished and none of its not-completed steps is.
// `dataBase` is authored and required.

#include <vector>

#include "game/flow/timeline/timeline_dealer.h"
#include "game/flow/tutorial/ftue_database.h"

namespace nelva {

class FtueTimelineDealer : public TimelineDealer {
 public:
  struct TimelineForFtueStep {
    static void Describe(engine::TypeBuilder<TimelineForFtueStep>& type);
    engine::Ref<engine::TimelineAsset> timeline;
    std::vector<engine::Ref<FtueStep>> completedSteps;
    std::vector<engine::Ref<FtueStep>> notCompletedSteps;
    bool advanced = false;
  };

  static void Describe(engine::TypeBuilder<FtueTimelineDealer>& type);
  engine::Ref<engine::TimelineAsset> GetTimeline() override;

  engine::Ref<FtueDatabase> dataBase;
  std::vector<TimelineForFtueStep> timelines;

 private:
  bool Matches(const TimelineForFtueStep& entry) const;
};

}  // namespace nelva
