#pragma once
// Plays a timeline player on steps of `frameDelta` seconds of game time from its first frame on, evaluating each
// step a long frame spans; a frame shorter than a step evaluates at the absolute game time. `timelinePlayer` is
// authored and required: without it the component logs an error when enabled and does nothing. No game content
// uses it; the timeline controller is the one in use.

#include "engine/scene/component.h"
#include "engine/timeline/timeline_player.h"

namespace nelva {

class SteppedTimelinePlayer : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SteppedTimelinePlayer>& type);

  engine::Ref<engine::TimelinePlayer> timelinePlayer;
  bool playing = false;
  float currentTime = 0;
  float frameDelta = 1.0f;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void HandlePlayed(engine::Ref<engine::TimelinePlayer> player);
  void HandleStopped(engine::Ref<engine::TimelinePlayer> player);
};

}  // namespace nelva
