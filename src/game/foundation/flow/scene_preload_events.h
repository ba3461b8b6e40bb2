#pragma once
// The scene preloader's events: a scene name (requested, ready for activation, activated), and a scene name with
// the load's progress from 0 to 1.

#include <array>
#include <string>

#include "game/foundation/events/event_family.h"

namespace nelva {

class ScenePreloadStringGameEvent : public GameEventOf<ScenePreloadStringGameEvent, std::string> {
 public:
  static constexpr std::array kLabels{"Scene"};
};
NELVA_EVENT_COMPANIONS(ScenePreloadStringGameEvent)

class ScenePreloadProgressGameEvent : public GameEventOf<ScenePreloadProgressGameEvent, std::string, float> {
 public:
  static constexpr std::array kLabels{"Scene", "Progress"};
};
NELVA_EVENT_COMPANIONS(ScenePreloadProgressGameEvent)

}  // namespace nelva
