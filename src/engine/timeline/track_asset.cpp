/*
 * Builds a track's mixer for one player: it is registered in the object table first, then linked
 * and given its inputs.
 */
#include "engine/timeline/track_asset.h"

#include "engine/timeline/timeline_player.h"

namespace engine {

void TrackAsset::Describe(TypeBuilder<TrackAsset>&) {}

TrackMixer* TrackAsset::Attach(std::unique_ptr<TrackMixer> mixer, const TypeInfo& type, TimelinePlayer& player) {
  TrackMixer* made = ObjectTable::Current()->Add(std::move(mixer), &type);
  made->SetName(Name());
  made->player_ = &player;
  made->track_ = this;
  made->inputs_.reserve(clips_.size());
  // Inputs point into clips_, so that vector must not change while the mixer lives.
  for (const TimelineClip& clip : clips_) made->inputs_.push_back({&clip, clip.asset->CreatePlayable(player, clip), 0.0f});
  return made;
}

}  // namespace engine
