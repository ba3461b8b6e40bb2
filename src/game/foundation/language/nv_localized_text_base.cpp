/*
 * Raises a text request on enabling and on each language change, with the key that GetKey returns.
 */
#include "game/foundation/language/nv_localized_text_base.h"

#include "engine/content/describe.h"
#include "game/foundation/language/change_text_value_game_event.h"

namespace nelva {

void NVLocalizedTextBase::Describe(engine::TypeBuilder<NVLocalizedTextBase>& type) {
  type.Base<engine::Component>()
      .Field("_changeTextValueEvt", &NVLocalizedTextBase::_changeTextValueEvt)
      .Field("currentText", &NVLocalizedTextBase::currentText)
      .Field("applySpacedText", &NVLocalizedTextBase::applySpacedText)
      .Field("applyUpperCase", &NVLocalizedTextBase::applyUpperCase);
}

void NVLocalizedTextBase::OnEnabled() {
  manager.Start({this, &NVLocalizedTextBase::RequestText});
  RequestText();
}

void NVLocalizedTextBase::OnDisabled() { manager.Stop(); }

void NVLocalizedTextBase::RequestText() {
  // GetKey is asked anew for each request, so a key that has changed is picked up; with an empty
  // key the element keeps its former text.
  const std::string key = GetKey();
  if (!currentText || key.empty()) return;
  _changeTextValueEvt->Raise(key, currentText, applySpacedText, applyUpperCase);
}

}  // namespace nelva
