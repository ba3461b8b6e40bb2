#pragma once
// Two variants of a permission popup that carries both an action button and a settings button.
// `UI_Popup_Camera_Permissions_03` hides the settings button whenever it is enabled; `UI_Popup_Save_Permission_02`
// also tints its action button and gives it the OK text.

#include <string>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/foundation/language/nv_localized_text.h"

namespace nelva {

class UI_Popup_Camera_Permissions_03 : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Camera_Permissions_03>& type) {
    type.Base<engine::Component>().Field("settingsButton", &UI_Popup_Camera_Permissions_03::settingsButton);
  }

  engine::Ref<engine::SceneObject> settingsButton;

 protected:
  void OnEnabled() override {
    if (settingsButton) settingsButton->SetActive(false);
  }
};

class UI_Popup_Save_Permission_02 : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Save_Permission_02>& type);

  engine::Ref<engine::SceneObject> settingsButton;
  engine::Ref<engine::ui::Image> ntButton;
  engine::Color pinkColor{1};
  engine::Ref<NVLocalizedText> localizedText;
  std::string okKey;  ///< a string-table key

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
