/*
 * Raises a font request for its text element on enabling and again on each language change. It
 * sets no font itself; a listener of the event does.
 */
#include "game/foundation/language/nv_font_by_type.h"

#include "engine/content/describe.h"
#include "game/foundation/language/change_text_font_value_game_event.h"

namespace nelva {

void NVFontByType::Describe(engine::TypeBuilder<NVFontByType>& type) {
  type.Base<engine::Component>()
      .Field("onChangeTextFontValue", &NVFontByType::onChangeTextFontValue)
      .Field("type", &NVFontByType::type)
      .Field("currentText", &NVFontByType::currentText);
}

void NVFontByType::OnEnabled() {
  languageChanged_.Start({this, &NVFontByType::RequestFont});
  // Changes made while the component was disabled were not heard, so the font is requested afresh
  // here.
  RequestFont();
}

void NVFontByType::OnDisabled() { languageChanged_.Stop(); }

void NVFontByType::RequestFont() {
  if (!currentText) return;
  onChangeTextFontValue->Raise(currentText, type);
}

}  // namespace nelva
