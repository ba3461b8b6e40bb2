#pragma once
// The event over a game character.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/items/characters/game_character.h"

namespace nelva {

class GameCharacterGameEvent : public GameEventOf<GameCharacterGameEvent, engine::Ref<GameCharacter>> {
 public:
  static constexpr std::array kLabels{"character"};
};
NELVA_EVENT_COMPANIONS(GameCharacterGameEvent)

}  // namespace nelva
