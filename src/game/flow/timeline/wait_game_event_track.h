#pragma once
// A track that holds the timeline at the start of a clip until an event comes: while it waits, every evaluation
// puts the timeline's root back to the clip's start with speed 0; the event sets the speed back to 1 and marks
// the wait consumed, so that the same clip does not wait again while it stays active. A clip that becomes active
// with no evaluation in between in which none was active does not wait either. The clip's event may be missing:
// it then holds for ever.

#include "engine/timeline/clip_asset.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/track_mixer.h"
#include "game/flow/timeline/clip_rules.h"
#include "game/foundation/events/game_event_handle.h"

namespace nelva {

class WaitGameEventTrack;

class WaitGameEventBehaviour : public engine::PlayableBehaviour {
 public:
  GameEventHandle evt;
  engine::Ref<WaitGameEventTrack> track;
  const engine::TimelineClip* Clip = nullptr;
};

class WaitGameEventClip : public engine::ClipAsset {
 public:
  static void Describe(engine::TypeBuilder<WaitGameEventClip>& type);
  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::TimelinePlayer& player,
                                                            const engine::TimelineClip& clip) override;

  WaitGameEventBehaviour template_;
  engine::Ref<WaitGameEventTrack> track;  ///< set by its track at each build
  GameEventHandle evt;
  const engine::TimelineClip* clipPassthrough = nullptr;
};

class WaitGameEventMixerBehaviour : public engine::TrackMixer {
 public:
  void ProcessFrame(const engine::FrameInfo& info, engine::Object* playerData) override;
  void OnGraphStop() override;

  engine::Ref<WaitGameEventTrack> track;
  GameEventHandle* evt = nullptr;  ///< inside the waiting record; null when not waiting
  engine::Ref<engine::TimelinePlayer> savedHandle;
  bool eventConsumed = false;

 private:
  void EventReceived();
};

class WaitGameEventTrack : public engine::TrackAsset {
 public:
  static void Describe(engine::TypeBuilder<WaitGameEventTrack>& type);
  const engine::TypeInfo& ClipType() const override { return engine::TypeOf<WaitGameEventClip>(); }
  void OnRead(engine::ReadContext& context, const engine::ContentValue& at) override {
    CheckClipRules(*this, context, at, false);
  }
  engine::TrackMixer* CreateTrackMixer(engine::TimelinePlayer& player) override;

  bool waiting = false;
  double backtrack = 0;  ///< seconds: where the root is held
};

}  // namespace nelva
