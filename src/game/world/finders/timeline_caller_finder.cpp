/*
 * Raises the event callers found on the object that a raycast has newly focused. Only the latest
 * caller of each kind is remembered, so going from A to B and back to A raises A twice, while
 * looking from A at an object without callers and back raises it once.
 */
#include "game/world/finders/timeline_caller_finder.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/flow/timeline/timeline_asset_game_event.h"
#include "game/foundation/events/game_event_listener.h"

namespace nelva {

void TimelineCallerFinder::Describe(engine::TypeBuilder<TimelineCallerFinder>& type) {
  type.Base<RaycastFinder>()
      .Field("lastTimelineCaller", &TimelineCallerFinder::lastTimelineCaller)
      .Field("lastCaller", &TimelineCallerFinder::lastCaller);
}

void TimelineCallerFinder::Focused(const engine::RaycastHit& hit) {
  const engine::SceneObject* object = hit.object.Get();
  if (!object) return;
  // A caller equal to the remembered one skips only its own block, so the other kind is still
  // looked up and can be raised.
  if (auto* timelineCaller = object->GetComponent<TimelineAssetGameEventCaller>();
      timelineCaller && engine::Ref<TimelineAssetGameEventCaller>(timelineCaller) != lastTimelineCaller) {
    timelineCaller->Raise();
    lastTimelineCaller = timelineCaller;
  }
  if (auto* caller = object->GetComponent<GameEventCaller>(); caller && engine::Ref<GameEventCaller>(caller) != lastCaller) {
    caller->Raise();
    lastCaller = caller;
  }
}

}  // namespace nelva
