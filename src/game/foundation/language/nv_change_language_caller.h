#pragma once
// Asks for a change to its language when `CallEvt` is called (a button of the language choice binds it).

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/language/iso_by_language_config.h"

namespace nelva {

class ChangeLanguageGameEvent;

class NVChangeLanguageCaller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NVChangeLanguageCaller>& type);

  void CallEvt();

  engine::Ref<ChangeLanguageGameEvent> _changeLanguageEvt;
  IsoByLanguageConfig::Language language = IsoByLanguageConfig::Language::Default;
};

}  // namespace nelva
