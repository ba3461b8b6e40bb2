/*
 * Registers the gate's types, together with the question, settings, privacy, link and language
 * ones, under the names the engine is to know them by.
 */
#include "engine/content/describe.h"
#include "game/shell/gate/child_lock_user.h"
#include "game/shell/gate/text_link_listener.h"
#include "game/shell/gate/ui_popup_child_lock_lock_controller.h"
#include "game/shell/gate/ui_popup_faq.h"
#include "game/shell/gate/ui_popup_language.h"
#include "game/shell/gate/ui_popup_privacy_statement.h"
#include "game/shell/gate/ui_popup_travel_guide_settings_controller.h"

namespace nelva {

void RegisterGateTypes() {
  engine::Register<UI_Popup_ChildLock_LockController>("NelvaTravel.UI.UI_Popup_ChildLock_LockController");
  // This name sits under `NelvaTravel.ChildLock`, unlike the others here, which sit under
  // `NelvaTravel.UI`.
  engine::Register<ChildLockUser>("NelvaTravel.ChildLock.ChildLockUser");
  engine::Register<UI_Popup_FAQ>("NelvaTravel.UI.UI_Popup_FAQ");
  engine::Register<UI_Popup_TravelGuide_SettingsController>("NelvaTravel.UI.UI_Popup_TravelGuide_SettingsController");
  engine::Register<UI_Popup_Privacy_Statement>("NelvaTravel.UI.UI_Popup_Privacy_Statement");
  engine::Register<TextLinkListener>("NelvaTravel.UI.TextLinkListener");
  // The callback type has a registration of its own beside the listener's; neither call covers the
  // other.
  engine::Register<TextLinkListener_Callback>("NelvaTravel.UI.TextLinkListener_Callback");
  engine::Register<UI_Popup_Language>("NelvaTravel.UI.UI_Popup_Language");
  // A type nested in a class is named with a dot after its owner's name.
  engine::Register<UI_Popup_Language::ToggleByLanguage>("NelvaTravel.UI.UI_Popup_Language.ToggleByLanguage");
}

}  // namespace nelva
