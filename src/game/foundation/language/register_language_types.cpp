/*
 * Registers the language types with the content system, each under a fixed name, when
 * RegisterFoundationTypes calls for it. Components and assets are registered one by one with
 * engine::Register, while the three request events go through RegisterEventFamily.
 */
#include "engine/content/describe.h"
#include "game/foundation/language/change_language_game_event.h"
#include "game/foundation/language/change_text_font_value_game_event.h"
#include "game/foundation/language/change_text_value_game_event.h"
#include "game/foundation/language/iso_by_language_config.h"
#include "game/foundation/language/language_manager_wrapper.h"
#include "game/foundation/language/nv_change_language_caller.h"
#include "game/foundation/language/nv_font_by_type.h"
#include "game/foundation/language/nv_language_manager.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/foundation/language/nv_localized_text_base.h"
#include "game/foundation/language/right_to_left_row.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterLanguageTypes() {
  // Each name is a literal of its own, so renaming a C++ class leaves the registered name as it
  // was; content that refers to a type by name needs that string unchanged. The prefixes do not
  // follow the C++ namespace, and some names have none.
  engine::Register<IsoByLanguageConfig>("NelvaTravel.LanguageSystem.IsoByLanguageConfig");
  engine::Register<NVFontByType>("NelvaTravel.LanguageSystem.NVFontByType");
  engine::Register<NVLanguageManager>("NelvaTravel.LanguageSystem.NVLanguageManager");
  engine::Register<NVLocalizedText>("NelvaTravel.LanguageSystem.NVLocalizedText");
  engine::Register<NVChangeLanguageCaller>("NelvaTravel.LanguageSystem.NVChangeLanguageCaller");
  engine::Register<NVLocalizedTextBase>("NVLocalizedTextBase");
  engine::Register<LanguageManagerWrapper>("LanguageManagerWrapper");
  engine::Register<RightToLeftRow>("RightToLeftRow");

  RegisterEventFamily<ChangeLanguageGameEvent>("com.ZEK.GameEvents.ChangeLanguageGameEvent");
  RegisterEventFamily<ChangeTextFontValueGameEvent>("com.ZEK.GameEvents.ChangeTextFontValueGameEvent");
  RegisterEventFamily<ChangeTextValueGameEvent>("com.ZEK.GameEvents.ChangeTextValueGameEvent");
}

}  // namespace nelva
