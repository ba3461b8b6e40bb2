#pragma once
// A button that asks for a dressing by raising the dressing request with its card's preset identifier. Either
// field may be unset; the button then does nothing.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class PresetUIButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PresetUIButton>& type);

  void PushedBtn();

  engine::Ref<StringGameEvent> dressUpEvt;
  engine::Ref<PresetScrollItem> presetScrollItem;
};

}  // namespace nelva
