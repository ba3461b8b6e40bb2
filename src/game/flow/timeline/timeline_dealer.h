#pragma once
// Picks the timeline to play: here always its default (which may be null). Subclasses pick by the neighbouring
// game state or by tutorial progress.

#include "engine/timeline/timeline_asset.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class TimelineDealer : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<TimelineDealer>& type);
  virtual engine::Ref<engine::TimelineAsset> GetTimeline() { return defaultTimeline; }

  engine::Ref<engine::TimelineAsset> defaultTimeline;
};

}  // namespace nelva
