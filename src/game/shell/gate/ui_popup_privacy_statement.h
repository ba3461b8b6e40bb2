#pragma once
// The privacy popup's button to the terms page of the configuration.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva {

class NelvaTravelGameConfigAsset;

class UI_Popup_Privacy_Statement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Privacy_Statement>& type);

  void GoToTerms();

  engine::Ref<NelvaTravelGameConfigAsset> gameConfig;
};

}  // namespace nelva
