/*
 * Raises the caller's event with its own timeline as the argument, and describes Raise as a method
 * so that it can be reached by name.
 */
#include "game/flow/timeline/timeline_asset_game_event.h"

#include "engine/content/describe.h"

namespace nelva {

void TimelineAssetGameEventCaller::Describe(engine::TypeBuilder<TimelineAssetGameEventCaller>& type) {
  type.Base<GameEventCallerBase>()
      .Field("_Event", &TimelineAssetGameEventCaller::_Event)
      .Field("timeline", &TimelineAssetGameEventCaller::timeline)
      .Method("Raise", &TimelineAssetGameEventCaller::Raise);
}

void TimelineAssetGameEventCaller::Raise() {
  // Only the event is checked: a null timeline is passed on to it as it is.
  if (!_Event) ThrowMissingEvent(*this);
  _Event->Raise(timeline);
}

}  // namespace nelva
