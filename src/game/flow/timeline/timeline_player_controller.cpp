/*
 * Advances a timeline player in fixed steps measured against the game clock. Play and SetTime
 * store an anchor, the game time at which the timeline would have stood at 0, and OnFrame
 * subtracts it from the present time to learn how far to step. Tracks run inside the player's
 * Evaluate and may pause, jump or hold the controller from there, so OnFrame looks at the shared
 * time fields again after each step. The static calls find their controller through a registry in
 * the engine's state, so they work only between Register and Unregister.
 */
#include "game/flow/timeline/timeline_player_controller.h"

#include <algorithm>
#include <map>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

using engine::Ref;
using engine::TimelinePlayer;

namespace {

// The index decides first and the generation breaks ties, so two ids with the same index but
// different generations stay separate map keys.
struct IdOrder {
  bool operator()(engine::ObjectId a, engine::ObjectId b) const {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

/// The class-wide registry, kept by the running engine.
struct Registry {
  std::vector<Ref<TimelinePlayerController>> instances;
  std::map<engine::ObjectId, Ref<TimelinePlayer>, IdOrder> playerByController;
  std::map<engine::ObjectId, Ref<TimelinePlayerController>, IdOrder> controllerByPlayer;
};

Registry& TheRegistry() { return engine::Engine::Current().State<Registry>(); }

double Now() { return engine::Engine::Current().time.time; }

}  // namespace

void TimelinePlayerController::Describe(engine::TypeBuilder<TimelinePlayerController>& type) {
  type.Base<engine::Component>()
      .Field("timelinePlayer", &TimelinePlayerController::timelinePlayer)
      .Method("Play", engine::Overload<>(&TimelinePlayerController::Play))
      .Method("Pause", engine::Overload<>(&TimelinePlayerController::Pause))
      .Method("Stop", &TimelinePlayerController::Stop)
      .Method("ResetStepped", engine::Overload<>(&TimelinePlayerController::ResetStepped));
}

// This is the live list, which Register and Unregister change: enabling or disabling a controller
// while looping over it can invalidate the iteration.
const std::vector<Ref<TimelinePlayerController>>& TimelinePlayerController::instances() { return TheRegistry().instances; }

TimelinePlayerController* TimelinePlayerController::ControllerOf(Ref<TimelinePlayer> player) {
  // The engine check must precede TheRegistry, which reads the current engine's state.
  if (!player || !engine::Engine::Running()) return nullptr;
  Registry& registry = TheRegistry();
  auto found = registry.controllerByPlayer.find(player.Id());
  return found == registry.controllerByPlayer.end() ? nullptr : found->second.Get();
}

void TimelinePlayerController::OnWake() {
  if (!timelinePlayer || !timelinePlayer->playOnAwake) return;
  // Playing builds the timeline's tracks, which bind to the controller: the binding must be there before the
  // enable hook registers the controller.
  timelinePlayer->SetDefaultBinding(Ref<engine::Object>(this));
  Play();
}

void TimelinePlayerController::OnEnabled() { Register(); }
void TimelinePlayerController::OnDisabled() { Unregister(); }

void TimelinePlayerController::Register() {
  Registry& registry = TheRegistry();
  // The search keeps a repeated Register from listing the controller twice; the map writes below
  // simply overwrite.
  if (std::find(registry.instances.begin(), registry.instances.end(), Ref<TimelinePlayerController>(this)) ==
      registry.instances.end()) {
    registry.instances.emplace_back(this);
  }
  // Without a player the controller is still listed in instances, but ControllerOf cannot find it.
  if (!timelinePlayer) return;
  registry.playerByController[Id()] = timelinePlayer;
  // One player maps to one controller: the last to register replaces an earlier one.
  registry.controllerByPlayer[timelinePlayer.Id()] = this;
  timelinePlayer->SetDrivenExternally(true);
  // Tracks are bound to the controller that evaluates them.
  timelinePlayer->SetDefaultBinding(Ref<engine::Object>(this));
}

void TimelinePlayerController::Unregister() {
  Registry& registry = TheRegistry();
  std::erase(registry.instances, Ref<TimelinePlayerController>(this));
  registry.playerByController.erase(Id());
  if (timelinePlayer) {
    auto found = registry.controllerByPlayer.find(timelinePlayer.Id());
    // Another controller may have taken over this player since. Its entry and the external driving
    // must then stay. The lookup uses the present timelinePlayer, so that field has to keep its
    // value while registered.
    if (found != registry.controllerByPlayer.end() && found->second.Get() == this) {
      registry.controllerByPlayer.erase(found);
      timelinePlayer->SetDrivenExternally(false);
    }
  }
}

TimelinePlayer* TimelinePlayerController::PlayerOrError(std::string_view action) const {
  TimelinePlayer* player = timelinePlayer.Get();
  if (!player) engine::Log::Error("{} cannot {}: its timelinePlayer is not set", DebugName(), action);
  return player;
}

void TimelinePlayerController::Play() {
  TimelinePlayer* found = PlayerOrError("play");
  if (!found) return;
  TimelinePlayer& player = *found;
  player.Play();
  _isPaused = false;
  // Held at 2.0 with the clock at 10, the anchor becomes 8, so at clock 10.016 the timeline is at
  // 2.016 and the paused time is not caught up.
  if (_playing) {
    // Resuming: real time continues from the held time.
    _initialRealTime = Now() - player.time();
    return;
  }
  _playing = true;
  // With the clock at 50 and an initial time of 3 the anchor is 47, and 50 - 47 gives 3 again.
  _initialRealTime = Now() - player.initialTime;
  _currentTimelineTime = _steppedTimelineTime = _initialTimelineTime = player.initialTime;
  // OnFrame does nothing until the step length is above 0.
  _frameDelta = kStep;
}

// The anchor is left alone here and goes stale during the pause; Play moves it when resuming.
void TimelinePlayerController::Pause() { _isPaused = true; }

void TimelinePlayerController::SetTime(double t) {
  TimelinePlayer* player = PlayerOrError("set its time");
  if (!player) return;
  player->SetTime(t);
  // Current and stepped time become equal, which also ends a stepping loop in progress: the next
  // step then lies beyond the current time.
  _initialTimelineTime = _currentTimelineTime = _steppedTimelineTime = t;
  _initialRealTime = Now() - t;
  _modifiedTime = true;
}

void TimelinePlayerController::Stop() {
  // Cleared first so that the next Play takes its starting branch and begins at the player's
  // initial time. This happens even without a player, when SetTime only logs.
  _playing = false;
  SetTime(0);
}

void TimelinePlayerController::ResetStepped() {
  if (!PlayerOrError("reset")) return;
  _currentTimelineTime = _steppedTimelineTime = 0;
  // A step length of 0 makes OnFrame return before it evaluates anything.
  _frameDelta = 0;
  _initialRealTime = _initialTimelineTime = 0;
  timelinePlayer->SetTime(0);
  timelinePlayer->Stop();
  SetTime(0);
}

void TimelinePlayerController::Pause(Ref<TimelinePlayer> player) {
  if (TimelinePlayerController* controller = ControllerOf(player)) controller->Pause();
}

void TimelinePlayerController::Play(Ref<TimelinePlayer> player) {
  if (TimelinePlayerController* controller = ControllerOf(player)) controller->Play();
}

void TimelinePlayerController::ResetStepped(Ref<TimelinePlayer> player) {
  if (TimelinePlayerController* controller = ControllerOf(player)) controller->ResetStepped();
}

void TimelinePlayerController::Start(Ref<TimelinePlayer> player) {
  TimelinePlayerController* controller = ControllerOf(player);
  if (!controller) return;
  // Makes Play below start afresh instead of resuming, so it sets the anchor, the times and the
  // step length again.
  controller->_playing = false;
  controller->SetTime(0);
  controller->SetTime(0);
  controller->Play();
  // Shows the restarted state at once instead of at the next OnFrame. The player is not null here,
  // since ControllerOf returns null for a null one.
  player->Evaluate();
}

void TimelinePlayerController::HoldWhereTheRootIs(const engine::TimelinePlayer& player) {
  _currentTimelineTime = _steppedTimelineTime = player.time();
  // Repeated on each held frame. Held at 4.0, the anchor is 26 at clock 30 and 36 at clock 40, so
  // the release continues from 4.0 rather than skipping ten seconds.
  _initialRealTime = Now() - player.time();
}

void TimelinePlayerController::OnFrame() {
  // Forgets jumps made between frames; only one made during this frame's steps may stop them.
  _modifiedTime = false;
  if (!_playing || _frameDelta <= 0) return;
  TimelinePlayer* player = timelinePlayer.Get();
  if (!player) return;
  if (_isPaused) {
    player->Evaluate();
    return;
  }
  if (player->RootSpeed() == 0) {
    // A track holds the root: evaluate where it holds, and let real time continue from there afterwards.
    HoldWhereTheRootIs(*player);
    player->Evaluate();
    return;
  }
  _currentTimelineTime = Now() - _initialRealTime;
  // With the last step at 1.000 and the current time at 1.040, the loop evaluates 1.016 and 1.032,
  // and the final evaluation runs at 1.040. The stepped time stays 1.032, so the next frame goes
  // on with 1.048.
  double next = _steppedTimelineTime + _frameDelta;
  if (_currentTimelineTime > next) {
    do {
      if (_modifiedTime) break;
      // Stored before evaluating, because a track may call SetTime from Evaluate and its value
      // must not be overwritten.
      _steppedTimelineTime = next;
      player->SetTime(next);
      player->Evaluate();
      if (player->RootSpeed() == 0) {
        // A track began to hold at this step: nothing later in the frame may run.
        HoldWhereTheRootIs(*player);
        return;
      }
      next = _steppedTimelineTime + _frameDelta;
    } while (next < _currentTimelineTime);
  }
  // A jump made by a track during a step has replaced the current time.
  player->SetTime(_currentTimelineTime);
  player->Evaluate();
}

}  // namespace nelva
