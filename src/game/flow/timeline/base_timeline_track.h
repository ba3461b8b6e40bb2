#pragma once
// A track of the game's kinds: T its clip asset type, T2 its mixer type, T3 its record type. At each build it
// hands every clip asset its timeline clip, calls `Fill(clip)` and makes a mixer with one input per clip; the
// loader refuses clips of any type but T, and clips that break the rules of clip_rules.h.

#include "engine/content/describe.h"
#include "engine/timeline/track_asset.h"
#include "game/flow/timeline/clip_rules.h"

namespace nelva {

template <class T, class T2, class T3>
class BaseTimelineTrack : public engine::TrackAsset {
 public:
  static void Describe(engine::TypeBuilder<BaseTimelineTrack>& type) { type.template Base<engine::TrackAsset>(); }

  const engine::TypeInfo& ClipType() const override { return engine::TypeOf<T>(); }
  engine::TrackMixer* CreateTrackMixer(engine::TimelinePlayer& player) override {
    for (const engine::TimelineClip& clip : Clips()) {
      T& asset = static_cast<T&>(*clip.asset);
      asset.clipPassthrough = &clip;
      Fill(clip);
    }
    return MakeMixer<T2>(player);
  }
  virtual void Fill(const engine::TimelineClip& /*clip*/) {}
  /// Its clips hold the timeline at their end.
  virtual bool HoldsAtClipEnd() const { return false; }
  void OnRead(engine::ReadContext& context, const engine::ContentValue& at) override {
    CheckClipRules(*this, context, at, HoldsAtClipEnd());
  }
};

}  // namespace nelva
