#pragma once
// The simplest start-up component: `Init` logs its object's name followed by " init", `FinishInit` does nothing.
// It is not an item of the initialisation handler.

#include "engine/scene/component.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class InitWrapperBase : public engine::Component, public IInitWrapper {
 public:
  static void Describe(engine::TypeBuilder<InitWrapperBase>& type);

  void Init() override;
  void FinishInit() override {}
};

}  // namespace nelva
