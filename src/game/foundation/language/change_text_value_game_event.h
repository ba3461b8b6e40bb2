#pragma once
// A text request to the language service: the key, the text element to write, whether to space the letters (in
// Japanese only) and whether to write in upper case.

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class ChangeTextValueGameEvent
    : public GameEventOf<ChangeTextValueGameEvent, std::string, engine::Ref<engine::Text>, bool, bool> {
 public:
  static constexpr std::array kLabels{"key", "textToChange", "applySpacedText", "applyUpperText"};
};
NELVA_EVENT_COMPANIONS(ChangeTextValueGameEvent)

}  // namespace nelva
