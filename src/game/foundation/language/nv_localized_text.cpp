/*
 * Supplies the base class with a stored key; SetKey replaces it and requests the text without
 * waiting for a language change.
 */
#include "game/foundation/language/nv_localized_text.h"

#include "engine/content/describe.h"

namespace nelva {

void NVLocalizedText::Describe(engine::TypeBuilder<NVLocalizedText>& type) {
  type.Base<NVLocalizedTextBase>().Field("key", &NVLocalizedText::key).Method("SetKey", &NVLocalizedText::SetKey);
}

void NVLocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  RequestText();
}

}  // namespace nelva
