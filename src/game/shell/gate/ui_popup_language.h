#pragma once
// The language popup: one toggle a language on an endless scroll. It opens with the current language's toggle on
// and first in the ring, the others following in their ring order; with no toggle for the current language it
// opens as authored. Turning a toggle on changes the language (which saves it); the toggle that is on cannot be
// pressed again.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/endless_scroll.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/foundation/language/iso_by_language_config.h"

namespace nelva {

class NVLanguageManager;

class UI_Popup_Language : public engine::Component {
 public:
  struct ToggleByLanguage {
    static void Describe(engine::TypeBuilder<ToggleByLanguage>& type);
    engine::Ref<engine::ui::Toggle> m_toggle;
    IsoByLanguageConfig::Language m_Language = IsoByLanguageConfig::Language::Default;
  };

  static void Describe(engine::TypeBuilder<UI_Popup_Language>& type);

  void TogglePressed(engine::Ref<engine::ui::Toggle> t);

  engine::Ref<NVLanguageManager> manager;
  engine::Ref<engine::ui::ToggleGroup> toggleGroup;
  std::vector<ToggleByLanguage> toggles;
  engine::Ref<engine::ui::EndlessScroll> scroll;

 protected:
  void OnWake() override;

 private:
  /// Puts the toggle at `first` (of the content's children) in the first place of the ring.
  void TurnRing(int first);
};

}  // namespace nelva
