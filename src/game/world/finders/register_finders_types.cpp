/*
 * Registers the finders and their config asset under fixed names.
 */
#include "engine/content/describe.h"
#include "game/world/finders/caller_finder.h"
#include "game/world/finders/collectibles_finder.h"
#include "game/world/finders/finder_config.h"
#include "game/world/finders/raycast_finder.h"
#include "game/world/finders/timeline_caller_finder.h"

namespace nelva {

void RegisterFinderTypes() {
  // `FinderConfig` is an asset, while the others are components, yet all go through the same call.
  engine::Register<FinderConfig>("NelvaTravel.AR.FinderConfig");
  engine::Register<RaycastFinder>("NelvaTravel.AR.RaycastFinder");
  engine::Register<CollectiblesFinder>("NelvaTravel.AR.CollectiblesFinder");
  engine::Register<CallerFinder>("NelvaTravel.AR.CallerFinder");
  // This name has a different prefix from the four above, so it cannot be derived from their
  // pattern.
  engine::Register<TimelineCallerFinder>("NelvaTravel.Tools.TimelineCallerFinder");
}

}  // namespace nelva
