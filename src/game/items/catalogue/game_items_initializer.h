#pragma once
// The catalogue's start-up item. The catalogue needs no preparation, so the item reports completion within its own
// `Init`. The catalogue reference is authored; without one the item never finishes.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class GameItemsAsset;

class GameItemsInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<GameItemsInitializer>& type);

  void Init() override;
  /// The catalogue's completion callback.
  void HandleFinishInit();

  engine::Ref<GameItemsAsset> _gameItemsAsset;
};

}  // namespace nelva
