/*
 * Raises an event with a timeline from a clip's record when the mixer finds the clip's weight
 * above 0. CreatePlayable gives each playable its own copy of the clip's template, and
 * ProcessFrame uses that copy's called flag to tell a new activation from a continuing one.
 */
#include "game/flow/timeline/timeline_asset_track.h"

#include "engine/content/describe.h"

namespace nelva {

void TimelineAssetBehaviour::Describe(engine::TypeBuilder<TimelineAssetBehaviour>& type) {
  type.Field("timeline", &TimelineAssetBehaviour::timeline)
      .Field("called", &TimelineAssetBehaviour::called)
      .Field("GameEvent", &TimelineAssetBehaviour::GameEvent);
}

void TimelineAssetClip::Describe(engine::TypeBuilder<TimelineAssetClip>& type) {
  type.Base<engine::ClipAsset>().Field("template", &TimelineAssetClip::template_);
}

std::unique_ptr<engine::PlayableBehaviour> TimelineAssetClip::CreatePlayable(engine::TimelinePlayer&,
                                                                             const engine::TimelineClip&) {
  return std::make_unique<TimelineAssetBehaviour>(template_);
}

void TimelineAssetMixerBehaviour::ProcessFrame(const engine::FrameInfo& info, engine::Object*) {
  if (!info.playMode) return;
  for (int i = 0; i < GetInputCount(); ++i) {
    auto& record = static_cast<TimelineAssetBehaviour&>(GetInputBehaviour(i));
    // Weights of 0, 0.4, 1, 0 and 0.2 over five evaluations raise at 0.4 and at 0.2: the flag
    // holds through 1 and is cleared by the second 0.
    if (GetInputWeight(i) > 0 && !record.called) {
      if (TimelineAssetGameEvent* event = record.GameEvent.Get()) event->Raise(record.timeline);
      record.called = true;
    } else if (GetInputWeight(i) == 0) {
      record.called = false;
    }
  }
}

void TimelineAssetTrack::Describe(engine::TypeBuilder<TimelineAssetTrack>& type) { type.Base<engine::TrackAsset>(); }

}  // namespace nelva
