#pragma once
// The mixer of one track in one build of a timeline: an input per clip, each with its record and its weight,
// which the player sets before every `ProcessFrame` (1 while the clip spans the evaluated time, 0 from exactly its
// end on). Owned by the engine; it lives from the build until the build is destroyed, when `OnGraphStop` lets it
// drop what it subscribed to. Callbacks may name it: after the build is gone they are skipped.

#include <memory>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/timeline/playable_behaviour.h"

namespace engine {

class TimelinePlayer;
class TrackAsset;
struct TimelineClip;

class TrackMixer : public Object {
 public:
  int GetInputCount() const { return static_cast<int>(inputs_.size()); }
  float GetInputWeight(int index) const { return inputs_.at(index).weight; }
  /// The record of input `index`; never null.
  PlayableBehaviour& GetInputBehaviour(int index) const { return *inputs_.at(index).behaviour; }
  const TimelineClip& GetInputClip(int index) const { return *inputs_.at(index).clip; }
  /// The player whose build this is; null once it is gone.
  Ref<TimelinePlayer> Player() const { return player_; }
  Ref<TrackAsset> Track() const { return track_; }

  /// Called on every evaluation, with the object bound to the track (null when none).
  virtual void ProcessFrame(const FrameInfo& /*info*/, Object* /*playerData*/) {}
  /// The build is being destroyed.
  virtual void OnGraphStop() {}

 private:
  friend class TrackAsset;
  friend class TimelinePlayer;
  struct Input {
    const TimelineClip* clip;
    std::unique_ptr<PlayableBehaviour> behaviour;
    float weight = 0;
  };
  Ref<TimelinePlayer> player_;
  Ref<TrackAsset> track_;
  std::vector<Input> inputs_;
};

}  // namespace engine
