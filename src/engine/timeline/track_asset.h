#pragma once
// A track of a timeline: its clips, each a time span and a clip asset of the one kind the track takes. Made by
// the timeline's loader and owned by the engine for the run; its timeline is never null once read.
//
// When a timeline is built for playing, each track makes one mixer with one input per clip, in clip order.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/timeline/clip_asset.h"

namespace engine {

class TimelineAsset;
class TimelinePlayer;
class TrackMixer;
class TypeInfo;
struct ContentValue;

struct TimelineClip {
  double start = 0;  ///< seconds from the timeline's start
  double end = 0;    ///< exclusive: the clip's weight is 0 at exactly this time
  std::string displayName;
  Ref<ClipAsset> asset;  ///< never null once read

  double duration() const { return end - start; }
};

class TrackAsset : public Object {
 public:
  static void Describe(TypeBuilder<TrackAsset>& type);

  const std::vector<TimelineClip>& Clips() const { return clips_; }
  Ref<TimelineAsset> timeline() const { return timeline_; }

  /// The clip asset type that this track takes; the loader refuses clips of any other.
  virtual const TypeInfo& ClipType() const = 0;
  /// Makes this track's mixer for a build by `player`, with one input per clip.
  virtual TrackMixer* CreateTrackMixer(TimelinePlayer& player) = 0;
  /// A check that spans several fields, right after the track and its clips are read.
  virtual void OnRead(ReadContext& /*context*/, const ContentValue& /*at*/) {}

 protected:
  /// Creates a mixer of type M for `player` and gives it an input with a fresh record for each clip.
  template <class M>
  M* MakeMixer(TimelinePlayer& player);

 private:
  friend class TimelineAsset;
  friend struct TrackListReader;
  TrackMixer* Attach(std::unique_ptr<TrackMixer> mixer, const TypeInfo& type, TimelinePlayer& player);

  Ref<TimelineAsset> timeline_;
  std::vector<TimelineClip> clips_;
};

}  // namespace engine

#include "engine/timeline/track_mixer.h"

namespace engine {

template <class M>
M* TrackAsset::MakeMixer(TimelinePlayer& player) {
  return static_cast<M*>(Attach(std::make_unique<M>(), TypeOf<M>(), player));
}

}  // namespace engine
