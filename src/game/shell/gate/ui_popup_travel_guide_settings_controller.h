#pragma once
// The settings tab of the travel guide: its buttons for grown-ups, the support mail and the licence, update and
// rating pages of the current platform (each behind the parental gate in authored data). The tab's mute switches
// are sound buttons of their own.

#include <string>

#include "engine/core/ref.h"
#include "game/shell/gate/support_mail.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

class UI_Popup_TravelGuide_SettingsController : public UI_Popup_TravelGuide_TabController {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_SettingsController>& type);

  void GoToSupport();
  void GoToEula();
  void GoToUpdateUrl();
  void GoToRateUs();

  engine::Ref<NelvaTravelGameConfigAsset> gameConfig;
  std::string supportSubject{kSupportSubject};
  std::string supportInitBody{kSupportInitBody};
  std::string supportEndBody{kSupportEndBody};
};

}  // namespace nelva
