/*
 * Registers the timeline asset and its player under fixed full names, so that content can name
 * them.
 */
#include "engine/timeline/register_timeline_types.h"

#include "engine/content/describe.h"
#include "engine/timeline/timeline_asset.h"
#include "engine/timeline/timeline_player.h"

namespace engine {

void RegisterTimelineTypes() {
  Register<TimelineAsset>("Engine.Timeline.TimelineAsset");
  Register<TimelinePlayer>("Engine.Timeline.TimelinePlayer");
}

}  // namespace engine
