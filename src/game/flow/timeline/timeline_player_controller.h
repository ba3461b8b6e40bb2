#pragma once
// Drives one timeline player on its own fixed steps instead of letting it run on its clock: every frame it
// evaluates every whole step of 0.016 s of real time after the last one, then once at the exact current time,
// so that short clips are not skipped by long frames and tracks can hold and resume it. While enabled it is in
// the registry by player, its player does not advance by itself, and the player's tracks are bound to it.
// A paused controller evaluates its player at the held time each frame; so does one whose player's root speed a
// track has set to 0, and real time then continues from the held time once the speed is back.
//
// `timelinePlayer` is authored and required: without it playing, jumping and resetting log an error and do nothing.

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/timeline/timeline_player.h"

namespace nelva {

class TimelinePlayerController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TimelinePlayerController>& type);

  /// Starts or resumes; see docs/timelines.md.
  void Play();
  void Pause();
  /// A jump: the player's time and the three timeline times become `t`; ends this frame's stepping.
  void SetTime(double t);
  void Stop();
  void ResetStepped();
  void Register();
  void Unregister();
  bool IsPaused() const { return _isPaused; }

  // By player; each does nothing when no enabled controller drives that player.
  static void Pause(engine::Ref<engine::TimelinePlayer> player);
  static void Play(engine::Ref<engine::TimelinePlayer> player);
  static void ResetStepped(engine::Ref<engine::TimelinePlayer> player);
  /// Restarts from time 0 and evaluates once.
  static void Start(engine::Ref<engine::TimelinePlayer> player);
  /// The enabled controller of `player`, or null.
  static TimelinePlayerController* ControllerOf(engine::Ref<engine::TimelinePlayer> player);
  /// Every enabled controller, in the order they were enabled.
  static const std::vector<engine::Ref<TimelinePlayerController>>& instances();

  // The player's own settings.
  bool playOnAwake() const { return timelinePlayer->playOnAwake; }
  void playOnAwake(bool value) { timelinePlayer->playOnAwake = value; }
  engine::Ref<engine::TimelineAsset> timelineAsset() const { return timelinePlayer->GetPlayableAsset(); }
  void timelineAsset(engine::Ref<engine::TimelineAsset> asset) { timelinePlayer->SetPlayableAsset(asset); }
  engine::DirectorWrapMode extrapolationMode() const { return timelinePlayer->extrapolationMode; }
  void extrapolationMode(engine::DirectorWrapMode mode) { timelinePlayer->extrapolationMode = mode; }

  engine::Ref<engine::TimelinePlayer> timelinePlayer;
  double _currentTimelineTime = 0;  ///< timeline time derived from real time in this frame
  double _steppedTimelineTime = 0;  ///< time of the last whole step
  bool _playing = false;
  float _frameDelta = 0;            ///< step length; 0.016 once started
  double _initialRealTime = 0;      ///< game time at which the timeline would have been at time 0
  double _initialTimelineTime = 0;  ///< timeline time at the last start or jump
  bool _isPaused = false;
  bool _modifiedTime = false;  ///< a jump happened during this frame's stepping

  static constexpr float kStep = 0.016f;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  /// Makes the root's time the current one, so that real time continues from it once the hold ends.
  void HoldWhereTheRootIs(const engine::TimelinePlayer& player);
  /// The player, or null after logging that `action` cannot be done without one.
  engine::TimelinePlayer* PlayerOrError(std::string_view action) const;
};

}  // namespace nelva
