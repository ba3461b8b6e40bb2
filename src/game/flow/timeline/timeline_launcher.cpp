/*
 * Describes the launcher component with its dealer, its controller and LaunchTimeline, so the
 * engine knows all three by name.
 */
#include "game/flow/timeline/timeline_launcher.h"

#include "engine/content/describe.h"

namespace nelva {

void TimelineLauncher::Describe(engine::TypeBuilder<TimelineLauncher>& type) {
  type.Base<engine::Component>()
      .Field("dealer", &TimelineLauncher::dealer)
      .Field("controller", &TimelineLauncher::controller)
      .Method("LaunchTimeline", &TimelineLauncher::LaunchTimeline);
}

}  // namespace nelva
