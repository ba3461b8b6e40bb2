/*
 * Subscribes to the engine's notifications on waking, forwards them as event assets and
 * unsubscribes on destruction. Low memory, quitting and the scene notifications pass straight
 * through. Focus and pause are first merged into one mode, which is raised only when it differs
 * from the last. Screen orientation has no subscription here and is compared once a frame instead.
 */
#include "game/foundation/flow/system_events_handler.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void SystemEventsHandler::Describe(engine::TypeBuilder<SystemEventsHandler>& type) {
  type.Base<engine::Component>()
      .Field("_lowMemoryEvt", &SystemEventsHandler::_lowMemoryEvt)
      .Field("_quittingEvt", &SystemEventsHandler::_quittingEvt)
      .Field("_loadSceneEvt", &SystemEventsHandler::_loadSceneEvt)
      .Field("_unloadSceneEvt", &SystemEventsHandler::_unloadSceneEvt)
      .Field("_activeSceneChangedEvt", &SystemEventsHandler::_activeSceneChangedEvt)
      .Field("_focusModeChangedEvt", &SystemEventsHandler::_focusModeChangedEvt)
      .Field("_screenOrientationEvt", &SystemEventsHandler::_screenOrientationEvt);
}

void SystemEventsHandler::OnWake() {
  engine::Engine& engine = engine::Engine::Current();
  engine.lowMemory.Add({this, &SystemEventsHandler::OnLowMemory});
  engine.applicationQuit.Add({this, &SystemEventsHandler::OnQuitting});
  engine.scenes.sceneLoaded.Add({this, &SystemEventsHandler::OnSceneLoaded});
  engine.scenes.sceneUnloaded.Add({this, &SystemEventsHandler::OnSceneUnloaded});
  engine.scenes.activeSceneChanged.Add({this, &SystemEventsHandler::OnActiveSceneChanged});
  engine.applicationFocus.Add({this, &SystemEventsHandler::OnApplicationFocusChanged});
  engine.applicationPause.Add({this, &SystemEventsHandler::OnApplicationPauseChanged});
}

// Mirrors OnWake: each callback is built again from the same object and method to name the entry
// to remove. A subscription added there needs its counterpart here, or the engine's list keeps an
// entry for a destroyed component.
void SystemEventsHandler::OnDestroyed() {
  engine::Engine& engine = engine::Engine::Current();
  engine.lowMemory.Remove({this, &SystemEventsHandler::OnLowMemory});
  engine.applicationQuit.Remove({this, &SystemEventsHandler::OnQuitting});
  engine.scenes.sceneLoaded.Remove({this, &SystemEventsHandler::OnSceneLoaded});
  engine.scenes.sceneUnloaded.Remove({this, &SystemEventsHandler::OnSceneUnloaded});
  engine.scenes.activeSceneChanged.Remove({this, &SystemEventsHandler::OnActiveSceneChanged});
  engine.applicationFocus.Remove({this, &SystemEventsHandler::OnApplicationFocusChanged});
  engine.applicationPause.Remove({this, &SystemEventsHandler::OnApplicationPauseChanged});
}

void SystemEventsHandler::OnLowMemory() {
  if (GameEvent* event = _lowMemoryEvt.Get()) event->Raise();
}

void SystemEventsHandler::OnQuitting() {
  if (GameEvent* event = _quittingEvt.Get()) event->Raise();
}

void SystemEventsHandler::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  if (SceneLoadGameEvent* event = _loadSceneEvt.Get()) event->Raise(scene, mode);
}

void SystemEventsHandler::OnSceneUnloaded(engine::Scene scene) {
  if (SceneUnloadGameEvent* event = _unloadSceneEvt.Get()) event->Raise(scene);
}

void SystemEventsHandler::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
  // The order is part of the payload's meaning: the event labels its first value as the old scene
  // and its second as the new one.
  if (ActiveSceneChangedGameEvent* event = _activeSceneChangedEvt.Get()) event->Raise(previous, next);
}

void SystemEventsHandler::OnApplicationFocusChanged(bool hasFocus) {
  engine::Log::Info("application focus changed: {}", BoolText(hasFocus));
  // A notification that repeats the known value is logged but goes no further.
  if (hasFocus != focused) {
    focused = hasFocus;
    UpdateMode();
  }
}

void SystemEventsHandler::OnApplicationPauseChanged(bool pauseStatus) {
  engine::Log::Info("application pause changed: {}", BoolText(pauseStatus));
  if (pauseStatus != paused) {
    paused = pauseStatus;
    UpdateMode();
  }
}

void SystemEventsHandler::UpdateMode() {
  // If focus is lost and then a pause comes, NOT_FOCUSED and then PAUSED are raised. If the pause
  // comes first, the loss of focus leaves the mode at PAUSED and raises nothing; when the pause
  // ends, NOT_FOCUSED follows unless focus has come back by then.
  const AppFocusMode mode = paused ? AppFocusMode::PAUSED : focused ? AppFocusMode::FOCUSED : AppFocusMode::NOT_FOCUSED;
  if (mode == focus) return;
  // Stored before the raise, so a listener that reads the mode, or causes another change from
  // inside the event, meets the new value.
  focus = mode;
  _focusModeChangedEvt->Raise(mode);
}

void SystemEventsHandler::OnFrame() {
  const int orientation = engine::Engine::Current().screenOrientation;
  // A first reading of 1 differs from the initial 0 and is raised; further frames at 1 raise
  // nothing. A change undone between two frames goes unseen.
  if (orientation == _orientation) return;
  _orientation = orientation;
  _screenOrientationEvt->Raise(orientation);
}

}  // namespace nelva
