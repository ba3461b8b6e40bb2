#pragma once
// A request to switch the game to another language, raised by the language choice.

#include <array>

#include "game/foundation/events/event_family.h"
#include "game/foundation/language/iso_by_language_config.h"

namespace nelva {

class ChangeLanguageGameEvent : public GameEventOf<ChangeLanguageGameEvent, IsoByLanguageConfig::Language> {
 public:
  static constexpr std::array kLabels{"language"};
};
NELVA_EVENT_COMPANIONS(ChangeLanguageGameEvent)

}  // namespace nelva
