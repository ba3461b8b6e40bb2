#pragma once
// The run-time record of one clip of the game's tracks, made once per build of its timeline. `Clip` points at
// the timeline clip, owned by its track for the run; it is set before the record is filled.

#include "engine/timeline/playable_behaviour.h"
#include "engine/timeline/track_asset.h"

namespace nelva {

class BaseTimelineBehaviour : public engine::PlayableBehaviour {
 public:
  const engine::TimelineClip* Clip = nullptr;
  bool firstFrameExecuted = false;  ///< the record has acted on its entry
};

}  // namespace nelva
