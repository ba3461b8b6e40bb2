#pragma once
// The event over one indicator target: the manager raises it when a target becomes active, is refreshed or stops
// being active.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class IndicatorTarget;

class IndicatorTargetGameEvent : public GameEventOf<IndicatorTargetGameEvent, engine::Ref<IndicatorTarget>> {
 public:
  static constexpr std::array kLabels{"target"};
};
NELVA_EVENT_COMPANIONS(IndicatorTargetGameEvent)

}  // namespace nelva
