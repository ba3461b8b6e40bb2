#pragma once
// The authoring rules that the game's tracks hold their clips to, checked when a timeline is read, because the
// controller evaluates on steps of 0.016 s: a clip is longer than one step, or a step could pass over it; and a
// track whose clips hold at their end leaves more than one step free after each, so that a clip is left before
// the next one on its track starts.

#include "engine/content/content_value.h"
#include "engine/content/read_context.h"
#include "engine/timeline/track_asset.h"

namespace nelva {

/// Fails through `context`, at the clip concerned, when `track` breaks a rule; `at` is the track's content.
void CheckClipRules(const engine::TrackAsset& track, engine::ReadContext& context, const engine::ContentValue& at,
                    bool holdsAtEnd);

}  // namespace nelva
