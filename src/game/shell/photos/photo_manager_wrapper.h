#pragma once
// The photos' start-up item: lists the saved photos, then reports. Without a manager it reports at once.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class PhotoManager;

class PhotoManagerWrapper : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<PhotoManagerWrapper>& type);

  void Init() override;

  engine::Ref<PhotoManager> manager;
};

}  // namespace nelva
