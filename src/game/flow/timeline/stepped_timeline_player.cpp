/*
 * Drives a timeline player from the component's frames. Enabling subscribes to the player and
 * takes over its driving, the first frame starts playback and takes the current game time as the
 * base for the steps, and OnFrame moves the player's time and evaluates it. A stop notification
 * clears playing, which ends the stepping, and disabling undoes what enabling did.
 */
#include "game/flow/timeline/stepped_timeline_player.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

void SteppedTimelinePlayer::Describe(engine::TypeBuilder<SteppedTimelinePlayer>& type) {
  type.Base<engine::Component>()
      .Field("timelinePlayer", &SteppedTimelinePlayer::timelinePlayer)
      .Field("playing", &SteppedTimelinePlayer::playing)
      .Field("currentTime", &SteppedTimelinePlayer::currentTime)
      .Field("frameDelta", &SteppedTimelinePlayer::frameDelta);
}

void SteppedTimelinePlayer::OnEnabled() {
  if (!timelinePlayer) {
    engine::Log::Error("{} has no timelinePlayer: it plays nothing", DebugName());
    return;
  }
  timelinePlayer->played.Add({this, &SteppedTimelinePlayer::HandlePlayed});
  timelinePlayer->stopped.Add({this, &SteppedTimelinePlayer::HandleStopped});
  timelinePlayer->SetDrivenExternally(true);
}

void SteppedTimelinePlayer::OnDisabled() {
  if (!timelinePlayer) return;
  timelinePlayer->played.Remove({this, &SteppedTimelinePlayer::HandlePlayed});
  timelinePlayer->stopped.Remove({this, &SteppedTimelinePlayer::HandleStopped});
  timelinePlayer->SetDrivenExternally(false);
}

void SteppedTimelinePlayer::HandlePlayed(engine::Ref<engine::TimelinePlayer>) {}
void SteppedTimelinePlayer::HandleStopped(engine::Ref<engine::TimelinePlayer>) { playing = false; }

void SteppedTimelinePlayer::OnFirstFrame() {
  if (!timelinePlayer) return;
  timelinePlayer->Play();
  playing = true;
  currentTime = static_cast<float>(engine::Engine::Current().time.time);
}

void SteppedTimelinePlayer::OnFrame() {
  engine::TimelinePlayer* played = timelinePlayer.Get();
  // A frameDelta of 0 or less must be kept out: next would not grow, so the loop below would not
  // end once now had passed it.
  if (!playing || frameDelta <= 0 || !played) return;
  engine::TimelinePlayer& player = *played;
  const float now = static_cast<float>(engine::Engine::Current().time.time);
  float next = currentTime + frameDelta;
  // With currentTime 2, frameDelta 0.5 and now 3.2, the loop evaluates at 2.5 and 3.0 and leaves
  // currentTime at 3.0, as 3.5 is not below 3.2.
  if (now > next) {
    do {
      currentTime = next;
      player.SetTime(next);
      player.Evaluate();
      next = currentTime + frameDelta;
    } while (next < now);
  } else {
    // currentTime stays at the last full step, so short frames add up: from 3.0 with steps of 0.5,
    // a frame at 3.3 lands here and one at 3.6 takes the step to 3.5.
    player.SetTime(now);
    player.Evaluate();
  }
}

}  // namespace nelva
