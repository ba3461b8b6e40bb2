#pragma once
// A timeline: a data asset that owns its tracks, each with its clips, written inline (see docs/timelines.md).
// The loader refuses a clip of a kind that its track does not take, and a clip that does not end after it
// starts, with file and line. Its duration is the latest end of a clip.

#include <vector>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/timeline/track_asset.h"

namespace engine {

/// The tracks of a timeline, in authored order. Its own type, so that the loader reads it in the timeline's form.
struct TrackList {
  std::vector<Ref<TrackAsset>> items;
};

class TimelineAsset : public Asset {
 public:
  static void Describe(TypeBuilder<TimelineAsset>& type);

  const std::vector<Ref<TrackAsset>>& Tracks() const { return tracks.items; }
  double duration() const { return duration_; }

  void OnRead(ReadContext& context) override;

  TrackList tracks;

 private:
  double duration_ = 0;
};

template <>
struct Serializer<TrackList> {
  static std::string Expected() { return "a list of tracks, each with \"$type\" and \"clips\""; }
  static void Read(TrackList& value, const ContentValue& content, ReadContext& context);
  static void Write(const TrackList& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
