#pragma once
// The press of a card of the dress-up list: the card, and whether the list must jump to it at once (a forced
// centring, as when the screen opens or the player leaves) rather than ease there.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class PresetScrollItem;

class PresetScrollItemGameEvent : public GameEventOf<PresetScrollItemGameEvent, engine::Ref<PresetScrollItem>, bool> {
 public:
  static constexpr std::array kLabels{"item", "force"};
};
NELVA_EVENT_COMPANIONS(PresetScrollItemGameEvent)

}  // namespace nelva
