/*
 * Stops a timeline at a clip's start and lets it go when the clip's event fires. Building links
 * each clip to its track and copies that link into the clip's record. ProcessFrame subscribes to
 * the event of the first active record, and EventReceived ends the wait. The mixer's evt and track
 * together with the track's waiting flag mark a wait in progress.
 */
#include "game/flow/timeline/wait_game_event_track.h"

#include "engine/content/describe.h"

namespace nelva {

void WaitGameEventClip::Describe(engine::TypeBuilder<WaitGameEventClip>& type) {
  type.Base<engine::ClipAsset>().Field("evt", &WaitGameEventClip::evt);
}

std::unique_ptr<engine::PlayableBehaviour> WaitGameEventClip::CreatePlayable(engine::TimelinePlayer&,
                                                                             const engine::TimelineClip& clip) {
  auto record = std::make_unique<WaitGameEventBehaviour>(template_);
  record->evt = evt;
  record->track = track;
  // Only the address is kept, so the clip has to outlive the record.
  record->Clip = &clip;
  return record;
}

void WaitGameEventTrack::Describe(engine::TypeBuilder<WaitGameEventTrack>& type) { type.Base<engine::TrackAsset>(); }

engine::TrackMixer* WaitGameEventTrack::CreateTrackMixer(engine::TimelinePlayer& player) {
  for (const engine::TimelineClip& clip : Clips()) {
    auto& asset = static_cast<WaitGameEventClip&>(*clip.asset);
    // CreatePlayable copies this link, so a record made before it is set would have no track.
    asset.track = this;
    asset.clipPassthrough = &clip;
  }
  waiting = false;
  return MakeMixer<WaitGameEventMixerBehaviour>(player);
}

void WaitGameEventMixerBehaviour::ProcessFrame(const engine::FrameInfo& info, engine::Object*) {
  if (!info.playMode) return;
  // The evaluation that begins a wait only subscribes; holding starts with the next one. A clip
  // starting at 5.0 and entered at 5.02 is put back to 5.0 then.
  if (evt && track && track->waiting) {
    if (engine::TimelinePlayer* player = Player().Get()) {
      player->SetRootTime(track->backtrack);
      player->SetRootSpeed(0);
    }
    return;
  }
  bool anyActive = false;
  for (int i = 0; i < GetInputCount(); ++i) {
    if (GetInputWeight(i) <= 0) continue;
    anyActive = true;
    if (eventConsumed) continue;
    auto& record = static_cast<WaitGameEventBehaviour&>(GetInputBehaviour(i));
    track = record.track;
    // Points into the record, so that the listener is later removed from the same handle it was
    // added to.
    evt = &record.evt;
    if (track) track->waiting = true;
    evt->AddEventListener({this, &WaitGameEventMixerBehaviour::EventReceived});
    savedHandle = Player();
    if (track) track->backtrack = record.Clip->start;
    eventConsumed = false;
    // Waiting now: later inputs are not looked at until the event comes.
    break;
  }
  if (!anyActive) eventConsumed = false;
}

void WaitGameEventMixerBehaviour::EventReceived() {
  if (!evt || !track || !track->waiting) return;
  // Unsubscribing needs evt, so it comes before the pointer is cleared.
  evt->RemoveEventListener({this, &WaitGameEventMixerBehaviour::EventReceived});
  evt = nullptr;
  track->waiting = false;
  track = nullptr;
  if (engine::TimelinePlayer* player = savedHandle.Get()) player->SetRootSpeed(1);
  eventConsumed = true;
}

void WaitGameEventMixerBehaviour::OnGraphStop() {
  // Without this a later event would call into a mixer whose graph has stopped.
  if (evt) evt->RemoveEventListener({this, &WaitGameEventMixerBehaviour::EventReceived});
  evt = nullptr;
  if (track) track->waiting = false;
  if (engine::TimelinePlayer* player = savedHandle.Get()) player->SetRootSpeed(1);
}

}  // namespace nelva
