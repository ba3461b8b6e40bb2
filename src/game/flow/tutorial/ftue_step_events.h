#pragma once
// The tutorial step event family: a step to start or that completed.

#include <array>

#include "game/flow/tutorial/ftue_step.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class FtueStepGameEvent : public GameEventOf<FtueStepGameEvent, engine::Ref<FtueStep>> {
 public:
  static constexpr std::array kLabels{"step"};
};
NELVA_EVENT_COMPANIONS(FtueStepGameEvent)

}  // namespace nelva
