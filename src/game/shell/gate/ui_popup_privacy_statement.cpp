/*
 * Opens the configuration's terms page through OpenSystemLink, which ignores an absent or empty
 * address and logs one it refuses; with gameConfig unset the button does nothing.
 */
#include "game/shell/gate/ui_popup_privacy_statement.h"

#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"
#include "game/shell/gate/support_mail.h"

namespace nelva {

void UI_Popup_Privacy_Statement::Describe(engine::TypeBuilder<UI_Popup_Privacy_Statement>& type) {
  type.Base<engine::Component>()
      .Field("gameConfig", &UI_Popup_Privacy_Statement::gameConfig)
      .Method("GoToTerms", &UI_Popup_Privacy_Statement::GoToTerms);
}

void UI_Popup_Privacy_Statement::GoToTerms() {
  if (gameConfig) OpenSystemLink(gameConfig->GetTermsUrl());
}

}  // namespace nelva
