/*
 * Turns a call of CallEvt into a language request event that carries the component's own language
 * field. It switches nothing itself; that is left to the event's listeners.
 */
#include "game/foundation/language/nv_change_language_caller.h"

#include "engine/content/describe.h"
#include "game/foundation/language/change_language_game_event.h"

namespace nelva {

void NVChangeLanguageCaller::Describe(engine::TypeBuilder<NVChangeLanguageCaller>& type) {
  type.Base<engine::Component>()
      .Field("_changeLanguageEvt", &NVChangeLanguageCaller::_changeLanguageEvt)
      .Field("language", &NVChangeLanguageCaller::language)
      .Method("CallEvt", &NVChangeLanguageCaller::CallEvt);
}

void NVChangeLanguageCaller::CallEvt() { _changeLanguageEvt->Raise(language); }

}  // namespace nelva
