#pragma once
// The FAQ popup's support button: a mail to the configured support address.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/shell/gate/support_mail.h"

namespace nelva {

class UI_Popup_FAQ : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_FAQ>& type);

  void GoToSupport();

  engine::Ref<NelvaTravelGameConfigAsset> gameConfig;
  std::string supportSubject{kSupportSubject};
  std::string supportInitBody{kSupportInitBody};
  std::string supportEndBody{kSupportEndBody};
};

}  // namespace nelva
