/*
 * Describes the save-permission popup variant and applies its look.
 */
#include "game/shell/entry/permission_popup_variants.h"

namespace nelva {

void UI_Popup_Save_Permission_02::Describe(engine::TypeBuilder<UI_Popup_Save_Permission_02>& type) {
  type.Base<engine::Component>()
      .Field("settingsButton", &UI_Popup_Save_Permission_02::settingsButton)
      .Field("ntButton", &UI_Popup_Save_Permission_02::ntButton)
      .Field("pinkColor", &UI_Popup_Save_Permission_02::pinkColor)
      .Field("localizedText", &UI_Popup_Save_Permission_02::localizedText)
      .Field("okKey", &UI_Popup_Save_Permission_02::okKey);
}

// Applied on each enable, so changes made to these elements in between are overwritten. Each
// reference may be left empty, and only its own step is then skipped.
void UI_Popup_Save_Permission_02::OnEnabled() {
  if (settingsButton) settingsButton->SetActive(false);
  if (ntButton) ntButton->color = pinkColor;
  if (localizedText) localizedText->SetKey(okKey);
}

}  // namespace nelva
