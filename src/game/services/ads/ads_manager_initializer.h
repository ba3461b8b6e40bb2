#pragma once
// The start-up item of video adverts: it has the manager set up and finishes through the manager's callback,
// writing no start or finish line of its own.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class AdsManager;

class AdsManagerInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<AdsManagerInitializer>& type);

  void Init() override;
  void FinishInit() override;

  engine::Ref<AdsManager> adsManager;
};

}  // namespace nelva
