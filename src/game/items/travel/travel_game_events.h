#pragma once
// The events over a destination and over a hotspot: the destination chosen, a hotspot captured, unlocked or
// asked to show its information.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

class EnvironmentGameItemGameEvent : public GameEventOf<EnvironmentGameItemGameEvent, engine::Ref<EnvironmentGameItem>> {
 public:
  static constexpr std::array kLabels{"environment"};
};
NELVA_EVENT_COMPANIONS(EnvironmentGameItemGameEvent)

class HotspotGameItemGameEvent : public GameEventOf<HotspotGameItemGameEvent, engine::Ref<HotSpotGameItem>> {
 public:
  static constexpr std::array kLabels{"hotspot"};
};
NELVA_EVENT_COMPANIONS(HotspotGameItemGameEvent)

}  // namespace nelva
