#pragma once
// A finder that raises the `GameEventCaller` on the collider it comes to focus on, once per new caller: the caller
// raised last is never forgotten, so looking away and back at it raises nothing, while focusing another caller
// first re-arms it.

#include "engine/core/ref.h"
#include "game/world/finders/raycast_finder.h"

namespace nelva {

class GameEventCaller;

class CallerFinder : public RaycastFinder {
 public:
  static void Describe(engine::TypeBuilder<CallerFinder>& type);

  engine::Ref<GameEventCaller> lastCaller;

 protected:
  void Focused(const engine::RaycastHit& hit) override;
};

}  // namespace nelva
