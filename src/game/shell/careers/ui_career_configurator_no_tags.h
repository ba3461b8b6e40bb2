#pragma once
// A career card that shows the career's badge and gives no tags: the guide's cards, which the tutorial does not
// point at.

#include "game/items/dressup/ui_career_configurator.h"

namespace nelva {

class UI_Career_Configurator_NoTags : public UI_Career_Configurator {
 public:
  static void Describe(engine::TypeBuilder<UI_Career_Configurator_NoTags>& type) { type.Base<UI_Career_Configurator>(); }

  void OnInitializationFinished() override {
    if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem);
  }
};

}  // namespace nelva
