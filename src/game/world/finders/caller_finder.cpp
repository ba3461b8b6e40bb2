/*
 * Raises a caller when focus is gained on its object, unless it was also the last one raised.
 * Focusing A, B, A raises three times; A, nothing, A raises once.
 */
#include "game/world/finders/caller_finder.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event_listener.h"

namespace nelva {

void CallerFinder::Describe(engine::TypeBuilder<CallerFinder>& type) {
  type.Base<RaycastFinder>().Field("lastCaller", &CallerFinder::lastCaller);
}

void CallerFinder::Focused(const engine::RaycastHit& hit) {
  const engine::SceneObject* object = hit.object.Get();
  GameEventCaller* caller = object ? object->GetComponent<GameEventCaller>() : nullptr;
  // Objects without a caller leave `lastCaller` unchanged, so they do not re-arm it.
  if (!caller || engine::Ref<GameEventCaller>(caller) == lastCaller) return;
  caller->Raise();
  lastCaller = caller;
}

}  // namespace nelva
