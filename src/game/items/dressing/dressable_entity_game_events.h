#pragma once
// The three events of a dressing: the entity when a request has been applied, each preset put on with everything
// worn after the request, and, last, the entity with the identifiers worn before and after. The event assets are
// authored and shared; listeners tell entities apart by the entity they get.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class DressableEntity;
class PresetObject;

class DressableEntityGameEvent : public GameEventOf<DressableEntityGameEvent, engine::Ref<DressableEntity>> {
 public:
  static constexpr std::array kLabels{"dressable"};
};
NELVA_EVENT_COMPANIONS(DressableEntityGameEvent)

class DressableEntityDressGameEvent
    : public GameEventOf<DressableEntityDressGameEvent, engine::Ref<PresetObject>, std::vector<std::string>> {
 public:
  static constexpr std::array kLabels{"preset", "allPresets"};
};
NELVA_EVENT_COMPANIONS(DressableEntityDressGameEvent)

class DressableEntityCompletedGameEvent : public GameEventOf<DressableEntityCompletedGameEvent, engine::Ref<DressableEntity>,
                                                             std::vector<std::string>, std::vector<std::string>> {
 public:
  static constexpr std::array kLabels{"dressableEntity", "before", "after"};
};
NELVA_EVENT_COMPANIONS(DressableEntityCompletedGameEvent)

}  // namespace nelva
