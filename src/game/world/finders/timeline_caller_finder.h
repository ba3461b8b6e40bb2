#pragma once
// A finder for timeline events: on coming to focus on a collider it raises that object's
// `TimelineAssetGameEventCaller` and, independently, its `GameEventCaller`, each once per new caller of its kind
// (neither remembered caller is ever forgotten, as with `CallerFinder`). It lives with the other finders since it
// is one; its callers come from the flow layer.

#include "engine/core/ref.h"
#include "game/world/finders/raycast_finder.h"

namespace nelva {

class GameEventCaller;
class TimelineAssetGameEventCaller;

class TimelineCallerFinder : public RaycastFinder {
 public:
  static void Describe(engine::TypeBuilder<TimelineCallerFinder>& type);

  engine::Ref<TimelineAssetGameEventCaller> lastTimelineCaller;
  engine::Ref<GameEventCaller> lastCaller;

 protected:
  void Focused(const engine::RaycastHit& hit) override;
};

}  // namespace nelva
