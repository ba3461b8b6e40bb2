/*
 * Gives the base clip asset no content fields of its own and an empty playback record.
 */
#include "engine/timeline/clip_asset.h"

#include "engine/content/describe.h"

namespace engine {

void ClipAsset::Describe(TypeBuilder<ClipAsset>&) {}

std::unique_ptr<PlayableBehaviour> ClipAsset::CreatePlayable(TimelinePlayer&, const TimelineClip&) {
  return std::make_unique<PlayableBehaviour>();
}

}  // namespace engine
