#pragma once
// The run-time record of one clip: made by the clip asset when its timeline is built for playing, owned by the
// input of the track's mixer that plays the clip, and gone when that build is destroyed (the timeline stops or
// is replaced). Game code derives its records from it.

namespace engine {

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
};

/// What an evaluation tells each mixer.
struct FrameInfo {
  double time = 0;       ///< the evaluated timeline time, in seconds
  double deltaTime = 0;  ///< since the previous evaluation of the same build
  bool playMode = true;  ///< false for previews, which must change nothing outside the timeline
};

}  // namespace engine
