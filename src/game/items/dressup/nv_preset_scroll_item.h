#pragma once
// A career card of the dress-up list. Its button raises the preset-press event (the snapping then eases the list
// to it); a forced centring raises it with force, and once the snapping has brought the card to the centre the
// card has its list dress the character in its outfit. Built by its list; the event must be set.

#include "engine/core/ref.h"
#include "game/items/dressup/preset_scroll_item_game_event.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class NVDressUpScroll;

class NVPresetScrollItem : public PresetScrollItem {
 public:
  static void Describe(engine::TypeBuilder<NVPresetScrollItem>& type);

  void SetManager(engine::Ref<NVDressUpScroll> scroll);
  /// The card's button: eases the list to this card.
  void PresetButtonPressed();
  /// Jumps the list to this card.
  void ForceCentered();
  /// The snapping brought this card to the centre: the character wears its outfit.
  void CenteredOnTarget();

  engine::Ref<PresetScrollItemGameEvent> _pressetEvt;
};

}  // namespace nelva
