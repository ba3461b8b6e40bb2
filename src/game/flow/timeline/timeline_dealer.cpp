/*
 * Describes the dealer asset to the engine, adding its default timeline to what the base
 * registers.
 */
#include "game/flow/timeline/timeline_dealer.h"

#include "engine/content/describe.h"

namespace nelva {

void TimelineDealer::Describe(engine::TypeBuilder<TimelineDealer>& type) {
  type.Base<DescribedAsset>().Field("defaultTimeline", &TimelineDealer::defaultTimeline);
}

}  // namespace nelva
