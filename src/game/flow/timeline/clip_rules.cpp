/*
 * Compares the clips of one track with the controller's step, then, for a track that holds at clip
 * ends, with each other, and reports each breach at the content of a clip.
 */
#include "game/flow/timeline/clip_rules.h"

#include "game/flow/timeline/timeline_player_controller.h"

namespace nelva {

void CheckClipRules(const engine::TrackAsset& track, engine::ReadContext& context, const engine::ContentValue& at,
                    bool holdsAtEnd) {
  const engine::ContentValue* clips = at.Find("clips");
  if (!clips) return;
  const auto& read = track.Clips();
  const double step = TimelinePlayerController::kStep;
  // Index i pairs a read clip with its content item, so the loop stops at the shorter list.
  for (std::size_t i = 0; i < read.size() && i < clips->items.size(); ++i) {
    // A clip of exactly one step fails too.
    if (read[i].duration() <= step) {
      context.Fail(clips->items[i], "a clip must be longer than one step of its controller (0.016 s)");
    }
    if (!holdsAtEnd) continue;
    for (std::size_t j = 0; j < read.size(); ++j) {
      // For a clip from 1 to 2 s, another starting at 2.01 fails and one at 2.02 passes. All clips
      // are scanned, so their order does not matter; two with the same start are both reported.
      if (j != i && read[j].start >= read[i].start && read[j].start <= read[i].end + step) {
        context.Fail(clips->items[j], "leave more than one step (0.016 s) free after a clip that holds at its end");
      }
    }
  }
}

}  // namespace nelva
