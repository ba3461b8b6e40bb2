/*
 * Connects the settings tab's buttons to the shared exits of support_mail.h. The mail goes through
 * SendSupportMail, while the three page buttons each read their address from gameConfig at the
 * moment of the press and leave its checks to OpenSystemLink.
 */
#include "game/shell/gate/ui_popup_travel_guide_settings_controller.h"

#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"

namespace nelva {

using Settings = UI_Popup_TravelGuide_SettingsController;

void Settings::Describe(engine::TypeBuilder<Settings>& type) {
  type.Base<UI_Popup_TravelGuide_TabController>()
      .Field("gameConfig", &Settings::gameConfig)
      .Field("supportSubject", &Settings::supportSubject)
      .Field("supportInitBody", &Settings::supportInitBody)
      .Field("supportEndBody", &Settings::supportEndBody)
      .Method("GoToSupport", &Settings::GoToSupport)
      .Method("GoToEula", &Settings::GoToEula)
      .Method("GoToUpdateUrl", &Settings::GoToUpdateUrl)
      .Method("GoToRateUs", &Settings::GoToRateUs)
      .Method("Init", &Settings::Init);
}

// Needs no check of gameConfig here: SendSupportMail takes a null pointer and logs a warning,
// whereas the page buttons below stay silent without one.
void Settings::GoToSupport() { SendSupportMail(gameConfig.Get(), supportSubject, supportInitBody, supportEndBody); }

void Settings::GoToEula() {
  if (gameConfig) OpenSystemLink(gameConfig->GetEULAUrl());
}

void Settings::GoToUpdateUrl() {
  if (gameConfig) OpenSystemLink(gameConfig->GetUpdateUrl());
}

void Settings::GoToRateUs() {
  if (gameConfig) OpenSystemLink(gameConfig->GetRateUsUrl());
}

}  // namespace nelva
