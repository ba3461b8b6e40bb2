/*
 * Describes the clips and tracks that wait for a plain or a bool event to the engine's type
 * system; the waiting itself is in the header's mixer template.
 */
#include "game/flow/timeline/wait_event_tracks.h"

namespace nelva {

void WaitEventTimelineClip::Describe(engine::TypeBuilder<WaitEventTimelineClip>& type) {
  // The base named here passes over WaitTimelineClipOf, which declares gameEvent, so the field is
  // listed on the concrete clip.
  type.Base<BaseTimelineClip<WaitEventTimelineBehaviour>>().Field("gameEvent", &WaitEventTimelineClip::gameEvent);
}

void WaitEventTimelineTrack::Describe(engine::TypeBuilder<WaitEventTimelineTrack>& type) {
  type.Base<BaseTimelineTrack<WaitEventTimelineClip, WaitEventTimelineMixerBehaviour, WaitEventTimelineBehaviour>>();
}

void WaitBoolEventTimelineClip::Describe(engine::TypeBuilder<WaitBoolEventTimelineClip>& type) {
  type.Base<BaseTimelineClip<WaitBoolEventTimelineBehaviour>>().Field("gameEvent", &WaitBoolEventTimelineClip::gameEvent);
}

void WaitBoolEventTimelineTrack::Describe(engine::TypeBuilder<WaitBoolEventTimelineTrack>& type) {
  type.Base<BaseTimelineTrack<WaitBoolEventTimelineClip, WaitBoolEventTimelineMixerBehaviour, WaitBoolEventTimelineBehaviour>>();
}

}  // namespace nelva
