#pragma once
// The availability manager's start-up item: it forces the saved progress and computes availability within its own
// `Init`, so it must come after the user data and the catalogue (authored dependences). It logs the start line of
// every start-up item but no finish line. Without a manager it logs an error and finishes anyway, so that start-up
// goes on.

#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class GameItemAvailabilityManager;

class GameItemAvailabilityInitWrapper : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<GameItemAvailabilityInitWrapper>& type);

  void Init() override;
  /// Reports to the handler, when one listens.
  void FinishInit() override;

  engine::Ref<GameItemAvailabilityManager> _gameItemAvailManager;
};

}  // namespace nelva
