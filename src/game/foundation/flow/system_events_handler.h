#pragma once
// Turns the engine's application and scene notifications into event assets: low memory, quitting, scene loaded,
// scene unloaded, active scene changed, focus mode and screen orientation. It starts focused and not paused, in
// mode FOCUSED, so nothing is raised until the first change; the orientation is polled every frame and, since it
// starts at 0, the first frame raises the current one.
//
// The first five events may be missing and are then skipped; the focus-mode and orientation events are required:
// a missing one is a NullReferenceError at the change that would raise it, after the new value has been stored.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/system_events.h"

namespace nelva {

class SystemEventsHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SystemEventsHandler>& type);

  engine::Ref<GameEvent> _lowMemoryEvt;
  engine::Ref<GameEvent> _quittingEvt;
  engine::Ref<SceneLoadGameEvent> _loadSceneEvt;
  engine::Ref<SceneUnloadGameEvent> _unloadSceneEvt;
  engine::Ref<ActiveSceneChangedGameEvent> _activeSceneChangedEvt;
  engine::Ref<FocusModeChangedGameEvent> _focusModeChangedEvt;
  engine::Ref<ScreenOrientationChangeGameEvent> _screenOrientationEvt;
  AppFocusMode focus = AppFocusMode::FOCUSED;  ///< the last mode raised
  bool paused = false;
  bool focused = true;
  int _orientation = 0;  ///< the last orientation raised; 0 is no real orientation

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void OnLowMemory();
  void OnQuitting();
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(engine::Scene scene);
  void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
  void OnApplicationFocusChanged(bool hasFocus);
  void OnApplicationPauseChanged(bool pauseStatus);
  void UpdateMode();
};

}  // namespace nelva
