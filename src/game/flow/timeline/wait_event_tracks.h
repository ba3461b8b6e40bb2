#pragma once
// The tracks that hold the timeline at the end of a clip until an event comes. Entering the clip subscribes (once
// until the clip is left) and logs "add event"; the event, when it comes, ends the subscription ("event
// received"). When the clip ends first, the mixer holds the controller paused at the clip's end until the event,
// and at the first evaluation after it resumes the controller and leaves the clip. Leaving the clip drops the
// subscription ("remove event"), and so does destroying the build. The bool event's argument is not looked at.
// The handle's event may be missing: such a clip then holds for ever.

#include "engine/core/log.h"
#include "game/flow/timeline/base_timeline_clip.h"
#include "game/flow/timeline/base_timeline_mixer_behaviour.h"
#include "game/flow/timeline/base_timeline_track.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"

namespace nelva {

template <class Handle>
class WaitTimelineBehaviourOf : public BaseTimelineBehaviour {
 public:
  Handle gameEvent;
};

template <class Handle>
class WaitTimelineClipOf : public BaseTimelineClip<WaitTimelineBehaviourOf<Handle>> {
 public:
  void Fill(WaitTimelineBehaviourOf<Handle>& record, const engine::TimelineClip&, engine::TimelinePlayer&) override {
    record.gameEvent = gameEvent;
  }
  Handle gameEvent;
};

/// The mixer of both wait tracks; the reaction takes the event's arguments and ignores them.
template <class Handle, class... A>
class WaitTimelineMixerOf : public BaseTimelineMixerBehaviour<WaitTimelineBehaviourOf<Handle>> {
 public:
  using Base = BaseTimelineMixerBehaviour<WaitTimelineBehaviourOf<Handle>>;
  using typename Base::Controller;
  using typename Base::Frame;

  void EnterClipPlayMode(int index, const Frame&, Controller&) override {
    WaitTimelineBehaviourOf<Handle>& record = this->GetInput(index);
    if (record.firstFrameExecuted) return;
    record.firstFrameExecuted = true;
    record.gameEvent.AddEventListener(Reaction());
    currentGameEventHandle = &record.gameEvent;
    engine::Log::Info("add event");
  }

  void ExitClipPlayMode(int index, const Frame&, Controller&) override {
    WaitTimelineBehaviourOf<Handle>& record = this->GetInput(index);
    if (!record.firstFrameExecuted) return;
    record.firstFrameExecuted = false;
    record.gameEvent.RemoveEventListener(Reaction());
    currentGameEventHandle = nullptr;
    engine::Log::Info("remove event");
  }

  bool DoPauseClipOnEnd() override { return currentGameEventHandle != nullptr; }

  void OnGraphStop() override {
    if (currentGameEventHandle) currentGameEventHandle->RemoveEventListener(Reaction());
    currentGameEventHandle = nullptr;
  }

  /// The handle subscribed to, inside the selected record; null when none is.
  Handle* currentGameEventHandle = nullptr;

 private:
  engine::Callback<A...> Reaction() { return {this, &WaitTimelineMixerOf::EventReceived}; }
  void EventReceived(A...) {
    if (currentGameEventHandle) currentGameEventHandle->RemoveEventListener(Reaction());
    currentGameEventHandle = nullptr;
    engine::Log::Info("event received");
  }
};

using WaitEventTimelineBehaviour = WaitTimelineBehaviourOf<GameEventHandle>;
using WaitEventTimelineMixerBehaviour = WaitTimelineMixerOf<GameEventHandle>;

class WaitEventTimelineClip : public WaitTimelineClipOf<GameEventHandle> {
 public:
  static void Describe(engine::TypeBuilder<WaitEventTimelineClip>& type);
};

class WaitEventTimelineTrack
    : public BaseTimelineTrack<WaitEventTimelineClip, WaitEventTimelineMixerBehaviour, WaitEventTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<WaitEventTimelineTrack>& type);
  bool HoldsAtClipEnd() const override { return true; }
};

using WaitBoolEventTimelineBehaviour = WaitTimelineBehaviourOf<BoolGameEventHandle>;
using WaitBoolEventTimelineMixerBehaviour = WaitTimelineMixerOf<BoolGameEventHandle, bool>;

class WaitBoolEventTimelineClip : public WaitTimelineClipOf<BoolGameEventHandle> {
 public:
  static void Describe(engine::TypeBuilder<WaitBoolEventTimelineClip>& type);
};

class WaitBoolEventTimelineTrack
    : public BaseTimelineTrack<WaitBoolEventTimelineClip, WaitBoolEventTimelineMixerBehaviour, WaitBoolEventTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<WaitBoolEventTimelineTrack>& type);
  bool HoldsAtClipEnd() const override { return true; }
};

}  // namespace nelva
