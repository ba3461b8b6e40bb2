#pragma once
// The events through which the system events handler passes on the engine's notifications: scene loads and
// unloads, changes of the active scene, of the application's focus mode and of the screen orientation.

#include <array>

#include "engine/content/serializer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_serializer.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

/// Pause wins over focus: a paused application is PAUSED whether it has the focus or not.
enum class AppFocusMode { FOCUSED = 0, NOT_FOCUSED = 1, PAUSED = 2 };
constexpr std::array<engine::EnumName, 3> EnumNames(AppFocusMode) {
  return {{{"FOCUSED", 0}, {"NOT_FOCUSED", 1}, {"PAUSED", 2}}};
}

class SceneLoadGameEvent : public GameEventOf<SceneLoadGameEvent, engine::Scene, engine::LoadSceneMode> {
 public:
  static constexpr std::array kLabels{"Scene", "LoadMode"};
};
NELVA_EVENT_COMPANIONS(SceneLoadGameEvent)

class SceneUnloadGameEvent : public GameEventOf<SceneUnloadGameEvent, engine::Scene> {
 public:
  static constexpr std::array kLabels{"Scene"};
};
NELVA_EVENT_COMPANIONS(SceneUnloadGameEvent)

class ActiveSceneChangedGameEvent : public GameEventOf<ActiveSceneChangedGameEvent, engine::Scene, engine::Scene> {
 public:
  static constexpr std::array kLabels{"Old Scene", "New Scene"};
};
NELVA_EVENT_COMPANIONS(ActiveSceneChangedGameEvent)

class FocusModeChangedGameEvent : public GameEventOf<FocusModeChangedGameEvent, AppFocusMode> {
 public:
  static constexpr std::array kLabels{"Focus"};
};
NELVA_EVENT_COMPANIONS(FocusModeChangedGameEvent)

/// The orientation is the engine's number for it (1: portrait); 0 is no orientation.
class ScreenOrientationChangeGameEvent : public GameEventOf<ScreenOrientationChangeGameEvent, int> {
 public:
  static constexpr std::array kLabels{"Orientation"};
};
NELVA_EVENT_COMPANIONS(ScreenOrientationChangeGameEvent)

}  // namespace nelva
