#pragma once
// The mixer of a track of the game's kinds, which turns clip weights into plain hooks: a clip was entered, a
// frame inside it, it was left, a frame with no clip. A track has at most one selected clip; the first input
// with weight above 0 is selected (entered) when none is, and left at the first evaluation where its weight is
// 0, unless `DoPauseClipOnEnd` holds: then the controller is held paused at the clip's end until it no longer
// does. Works only when the track is bound to a TimelinePlayerController; with any other binding it does nothing.
// T is the record type.

#include "engine/timeline/track_mixer.h"
#include "game/flow/timeline/timeline_player_controller.h"

namespace nelva {

template <class T>
class BaseTimelineMixerBehaviour : public engine::TrackMixer {
 public:
  using Frame = engine::FrameInfo;
  using Controller = TimelinePlayerController;

  void ProcessFrame(const Frame& info, engine::Object* playerData) override {
    auto* controller = dynamic_cast<Controller*>(playerData);
    if (!controller) return;
    if (info.playMode) {
      PlayMode(info, *controller);
    } else {
      EditMode(info, *controller);
    }
  }

  virtual void EnterClipPlayMode(int, const Frame&, Controller&) {}
  virtual void ExitClipPlayMode(int, const Frame&, Controller&) {}
  virtual void ClipFramePlayMode(int, const Frame&, Controller&) {}
  virtual void NoClipFramePlayMode(const Frame&, Controller&) {}
  virtual void EnterClipEditMode(int, const Frame&, Controller&) {}
  virtual void ExitClipEditMode(int, const Frame&, Controller&) {}
  virtual void ClipFrameEditMode(int, const Frame&, Controller&) {}
  virtual void NoClipFrameEditMode(const Frame&, Controller&) {}
  /// Hold the timeline at the selected clip's end.
  virtual bool DoPauseClipOnEnd() { return false; }

  T& GetInput(int index) const { return static_cast<T&>(GetInputBehaviour(index)); }

  int selectedIndex = -1;  ///< -1: no clip selected

 private:
  int FirstActive() const {
    for (int i = 0; i < GetInputCount(); ++i) {
      if (GetInputWeight(i) > 0) return i;
    }
    return -1;
  }

  void PlayMode(const Frame& info, Controller& controller) {
    if (selectedIndex < 0) {
      const int found = FirstActive();
      if (found < 0) {
        NoClipFramePlayMode(info, controller);
        return;
      }
      selectedIndex = found;
      EnterClipPlayMode(found, info, controller);
      return;
    }
    if (GetInputWeight(selectedIndex) > 0) {
      ClipFramePlayMode(selectedIndex, info, controller);
      return;
    }
    if (DoPauseClipOnEnd()) {
      // Held at the end: the weight there is 0, so this test repeats at every evaluation until released.
      controller.SetTime(GetInputClip(selectedIndex).end);
      controller.Pause();
      return;
    }
    if (controller.IsPaused()) controller.Play();
    ExitClipPlayMode(selectedIndex, info, controller);
    selectedIndex = -1;
  }

  void EditMode(const Frame& info, Controller& controller) {
    if (selectedIndex < 0) {
      const int found = FirstActive();
      if (found < 0) {
        NoClipFrameEditMode(info, controller);
        return;
      }
      selectedIndex = found;
      EnterClipEditMode(found, info, controller);
      return;
    }
    if (GetInputWeight(selectedIndex) > 0) {
      ClipFrameEditMode(selectedIndex, info, controller);
      return;
    }
    ExitClipEditMode(selectedIndex, info, controller);
    selectedIndex = -1;
  }
};

}  // namespace nelva
