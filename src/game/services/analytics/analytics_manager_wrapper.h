#pragma once
// The start-up item of analytics: it sets the manager's client up and finishes through the manager's callback,
// writing no start or finish line of its own.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class NVAnalyticsManager;

class AnalyticsManagerWrapper : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsManagerWrapper>& type);

  void Init() override;
  void FinishInit() override;

  engine::Ref<NVAnalyticsManager> manager;
};

}  // namespace nelva
