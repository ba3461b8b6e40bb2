#pragma once
// The start-up item that reads the player's data once: it fills `_userData` from its file, or writes a new
// file, and reports completion in the same call, whatever happened (`_userData` may be null: that is logged).

#include "engine/core/ref.h"
#include "game/foundation/config/user_data_asset.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class UserInitializer : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<UserInitializer>& type);

  void Init() override;

  engine::Ref<UserDataAsset> _userData;
};

}  // namespace nelva
