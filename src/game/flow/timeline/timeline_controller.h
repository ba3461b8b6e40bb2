#pragma once
// Plays timeline assets on one player, through that player's TimelinePlayerController, when asked in code or
// through its change-request event. It is playing from the player's "played" notification to its "stopped"
// notification or `StopTimeline`. It hears its player's notifications while enabled. `timelinePlayer` may be
// null: then nothing plays. `onTimelineEnded` is a code callback, empty unless set.

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/timeline/timeline_player.h"
#include "game/flow/timeline/timeline_asset_game_event.h"

namespace nelva {

class TimelineController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TimelineController>& type);

  bool IsTimelinePlaying() const { return isTimelinePlaying; }

  virtual void StopTimeline();
  /// Restarts the player's timeline from 0; does nothing without one.
  virtual void PlayTimeline();
  virtual void PlayTimeline(engine::Ref<engine::TimelineAsset> timeline);
  /// Sets the player's timeline and resets its controller, without playing.
  virtual void SetTimeline(engine::Ref<engine::TimelineAsset> timeline);

  TimelineAssetGameEventHandle OnTimelineChangeRequest;
  engine::Ref<engine::TimelinePlayer> timelinePlayer;
  engine::Callback<> onTimelineEnded;
  bool isTimelinePlaying = false;

 protected:
  void OnEnabled() override;
  virtual void HandlePlayed(engine::Ref<engine::TimelinePlayer> player);
  void OnDisabled() override;
  virtual void HandleStopped(engine::Ref<engine::TimelinePlayer> player);

 private:
  void OnChangeRequest(engine::Ref<engine::TimelineAsset> timeline) { PlayTimeline(timeline); }
};

}  // namespace nelva
