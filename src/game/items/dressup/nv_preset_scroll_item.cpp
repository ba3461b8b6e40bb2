/*
 * Links a card to its list in both directions: a press or a forced centring goes out as an event
 * carrying the card, and the end of the centring comes back as a direct call on the list.
 */
#include "game/items/dressup/nv_preset_scroll_item.h"

#include "engine/content/describe.h"
#include "game/items/dressup/nv_dress_up_scroll.h"

namespace nelva {

void NVPresetScrollItem::Describe(engine::TypeBuilder<NVPresetScrollItem>& type) {
  type.Base<PresetScrollItem>()
      .Field("_pressetEvt", &NVPresetScrollItem::_pressetEvt)
      .Method("PresetButtonPressed", &NVPresetScrollItem::PresetButtonPressed)
      .Method("ForceCentered", &NVPresetScrollItem::ForceCentered)
      .Method("CenteredOnTarget", &NVPresetScrollItem::CenteredOnTarget);
}

void NVPresetScrollItem::SetManager(engine::Ref<NVDressUpScroll> scroll) { _mgr = engine::Ref<PresetsScroll>(scroll.Get()); }

void NVPresetScrollItem::PresetButtonPressed() {
  if (_pressetEvt) _pressetEvt->Raise(engine::Ref<PresetScrollItem>(this), false);
}

void NVPresetScrollItem::ForceCentered() {
  if (_pressetEvt) _pressetEvt->Raise(engine::Ref<PresetScrollItem>(this), true);
}

void NVPresetScrollItem::CenteredOnTarget() {
  // The manager is stored as the base list type, hence the cast; with no manager, or another kind
  // of list, centring dresses nothing.
  if (auto* scroll = dynamic_cast<NVDressUpScroll*>(_mgr.Get())) scroll->DressWithPreset(Item());
}

}  // namespace nelva
