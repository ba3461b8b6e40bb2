/*
 * Turns a button press into a string event: `PushedBtn` raises the request with the identifier of
 * the preset that the referenced card holds at the moment of the press.
 */
#include "game/items/dressup/preset_ui_button.h"

#include "engine/content/describe.h"

namespace nelva {

void PresetUIButton::Describe(engine::TypeBuilder<PresetUIButton>& type) {
  type.Base<engine::Component>()
      .Field("dressUpEvt", &PresetUIButton::dressUpEvt)
      .Field("presetScrollItem", &PresetUIButton::presetScrollItem)
      .Method("PushedBtn", &PresetUIButton::PushedBtn);
}

void PresetUIButton::PushedBtn() {
  StringGameEvent* request = dressUpEvt.Get();
  const PresetScrollItem* card = presetScrollItem.Get();
  // A card can be set and still hold no preset, so the item is checked before its identifier is
  // read.
  if (request && card && card->Item()) request->Raise(card->Item()->GameItemID());
}

}  // namespace nelva
