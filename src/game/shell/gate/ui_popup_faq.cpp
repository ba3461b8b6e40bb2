/*
 * Hands the configuration and the three mail texts to SendSupportMail, which logs a warning and
 * opens nothing when gameConfig is unset. The texts are described fields, so authored data can
 * replace the defaults from support_mail.h.
 */
#include "game/shell/gate/ui_popup_faq.h"

#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"

namespace nelva {

void UI_Popup_FAQ::Describe(engine::TypeBuilder<UI_Popup_FAQ>& type) {
  type.Base<engine::Component>()
      .Field("gameConfig", &UI_Popup_FAQ::gameConfig)
      .Field("supportSubject", &UI_Popup_FAQ::supportSubject)
      .Field("supportInitBody", &UI_Popup_FAQ::supportInitBody)
      .Field("supportEndBody", &UI_Popup_FAQ::supportEndBody)
      .Method("GoToSupport", &UI_Popup_FAQ::GoToSupport);
}

void UI_Popup_FAQ::GoToSupport() { SendSupportMail(gameConfig.Get(), supportSubject, supportInitBody, supportEndBody); }

}  // namespace nelva
