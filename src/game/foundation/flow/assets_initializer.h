#pragma once
// A start-up item that calls `Init` on each listed data asset that is initialisable, in list order, and then
// reports at once. Assets that are not initialisable, and missing ones, are passed over.

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class AssetsInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<AssetsInitializer>& type);

  void Init() override;

  std::vector<engine::Ref<engine::Asset>> _listObjects;  ///< authored
};

}  // namespace nelva
