/*
 * Starts and stops timelines on one player and follows it through its notifications. A request
 * goes through SetTimeline, which swaps the asset and resets the stepped controller, then
 * PlayTimeline, which starts it; isTimelinePlaying turns true when the player reports that it
 * played, not when the start is asked for. Enabling and disabling add and remove the same
 * handlers.
 */
#include "game/flow/timeline/timeline_controller.h"

#include "engine/content/describe.h"
#include "game/flow/timeline/timeline_player_controller.h"

namespace nelva {

using engine::Ref;

void TimelineController::Describe(engine::TypeBuilder<TimelineController>& type) {
  type.Base<engine::Component>()
      .Field("OnTimelineChangeRequest", &TimelineController::OnTimelineChangeRequest)
      .Field("timelinePlayer", &TimelineController::timelinePlayer)
      .Method("PlayTimeline", engine::Overload<>(&TimelineController::PlayTimeline))
      .Method("StopTimeline", &TimelineController::StopTimeline);
}

void TimelineController::OnEnabled() {
  if (engine::TimelinePlayer* player = timelinePlayer.Get()) {
    player->played.Add({this, &TimelineController::HandlePlayed});
    player->stopped.Add({this, &TimelineController::HandleStopped});
  }
  OnTimelineChangeRequest.AddEventListener({this, &TimelineController::OnChangeRequest});
}

void TimelineController::OnDisabled() {
  // Stops before the handlers are removed, so a stopped notification sent by Stop still reaches
  // HandleStopped and onTimelineEnded.
  StopTimeline();
  // Dropped here, in pairs with the enable hook: dropping them in StopTimeline left a controller that played again
  // deaf to its player, and an enable after a disable while stopped subscribed them twice.
  if (engine::TimelinePlayer* player = timelinePlayer.Get()) {
    player->played.Remove({this, &TimelineController::HandlePlayed});
    player->stopped.Remove({this, &TimelineController::HandleStopped});
  }
  OnTimelineChangeRequest.RemoveEventListener({this, &TimelineController::OnChangeRequest});
}

void TimelineController::HandlePlayed(Ref<engine::TimelinePlayer>) { isTimelinePlaying = true; }

void TimelineController::HandleStopped(Ref<engine::TimelinePlayer>) {
  // Cleared before the callback runs, so a callback that starts another timeline does not have its
  // playing flag overwritten afterwards.
  isTimelinePlaying = false;
  if (onTimelineEnded) onTimelineEnded();
}

void TimelineController::StopTimeline() {
  if (!isTimelinePlaying) return;
  // Cleared before Stop: a StopTimeline call made from the ended callback returns at the test
  // above instead of stopping the player again.
  isTimelinePlaying = false;
  engine::TimelinePlayer* player = timelinePlayer.Get();
  if (player) player->Stop();
}

void TimelineController::SetTimeline(Ref<engine::TimelineAsset> timeline) {
  if (!timelinePlayer) return;
  timelinePlayer->SetPlayableAsset(timeline);
  TimelinePlayerController::ResetStepped(timelinePlayer);
}

void TimelineController::PlayTimeline() {
  if (timelinePlayer && timelinePlayer->GetPlayableAsset()) TimelinePlayerController::Start(timelinePlayer);
}

void TimelineController::PlayTimeline(Ref<engine::TimelineAsset> timeline) {
  // A null timeline replaces the current asset, and PlayTimeline() then finds none and starts
  // nothing.
  SetTimeline(timeline);
  PlayTimeline();
}

}  // namespace nelva
