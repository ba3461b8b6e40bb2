#pragma once
// The request for a feedback of one kind (a button's selection, a success, an impact), heard by the haptic
// wrapper.

#include <array>

#include "game/foundation/events/event_family.h"
#include "game/world/sound/feed_back.h"

namespace nelva {

class FeedBackTypeGameEvent : public GameEventOf<FeedBackTypeGameEvent, FeedBack::FeedBackType> {
 public:
  static constexpr std::array kLabels{"feedBackType"};
};
NELVA_EVENT_COMPANIONS(FeedBackTypeGameEvent)

}  // namespace nelva
