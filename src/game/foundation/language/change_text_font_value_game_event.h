#pragma once
// A font request to the language service: the text element whose font is to be set, and the kind of font.

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/events/event_family.h"
#include "game/foundation/language/nv_font_by_type.h"

namespace nelva {

class ChangeTextFontValueGameEvent
    : public GameEventOf<ChangeTextFontValueGameEvent, engine::Ref<engine::Text>, NVFontByType::FontType> {
 public:
  static constexpr std::array kLabels{"textToChange", "type"};
};
NELVA_EVENT_COMPANIONS(ChangeTextFontValueGameEvent)

}  // namespace nelva
