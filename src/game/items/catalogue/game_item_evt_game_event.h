#pragma once
// The event over one game item: the requests to unlock or lock an item, and the item just unlocked.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

class GameItemEvtGameEvent : public GameEventOf<GameItemEvtGameEvent, engine::Ref<GameItem>> {
 public:
  static constexpr std::array kLabels{"gameItem"};

  /// Raises with the stored item, then writes an empty line to the log, which sets authored raises apart there.
  void Raise() override;
  using GameEventOf::Raise;
};
NELVA_EVENT_COMPANIONS(GameItemEvtGameEvent)

}  // namespace nelva
