#pragma once
// A track that raises a timeline-asset event with a timeline when its clip becomes active: once per activation,
// again after its weight has been 0 for an evaluation. Several clips can fire in one evaluation. Previews raise
// nothing. The event may be null: the clip then only keeps its flag.

#include "engine/timeline/clip_asset.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/track_mixer.h"
#include "game/flow/timeline/clip_rules.h"
#include "game/flow/timeline/timeline_asset_game_event.h"

namespace nelva {

class TimelineAssetBehaviour : public engine::PlayableBehaviour {
 public:
  static void Describe(engine::TypeBuilder<TimelineAssetBehaviour>& type);

  engine::Ref<engine::TimelineAsset> timeline;
  bool called = false;
  engine::Ref<TimelineAssetGameEvent> GameEvent;
};

class TimelineAssetClip : public engine::ClipAsset {
 public:
  static void Describe(engine::TypeBuilder<TimelineAssetClip>& type);
  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::TimelinePlayer& player,
                                                            const engine::TimelineClip& clip) override;

  TimelineAssetBehaviour template_;  ///< authored as "template"
};

class TimelineAssetMixerBehaviour : public engine::TrackMixer {
 public:
  void ProcessFrame(const engine::FrameInfo& info, engine::Object* playerData) override;
};

class TimelineAssetTrack : public engine::TrackAsset {
 public:
  static void Describe(engine::TypeBuilder<TimelineAssetTrack>& type);
  const engine::TypeInfo& ClipType() const override { return engine::TypeOf<TimelineAssetClip>(); }
  void OnRead(engine::ReadContext& context, const engine::ContentValue& at) override {
    CheckClipRules(*this, context, at, false);
  }
  engine::TrackMixer* CreateTrackMixer(engine::TimelinePlayer& player) override {
    return MakeMixer<TimelineAssetMixerBehaviour>(player);
  }
};

}  // namespace nelva
