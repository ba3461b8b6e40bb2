#pragma once
// A manager that asks the renderers of an `IndicatorTargetRender` whether it is in view: the first of them that an
// enabled camera sees makes it in view, none of them out of view; with no renderers its state stays as it was.
// Other targets are judged by their position, as the base does.

#include "game/world/indicators/indicator_manager.h"

namespace nelva {

class IndicatorManagerRender : public IndicatorManager {
 public:
  static void Describe(engine::TypeBuilder<IndicatorManagerRender>& type);

  void RefreshTargetFromScreenPosition(IndicatorTarget& target, engine::Vector3 p) override;
};

}  // namespace nelva
