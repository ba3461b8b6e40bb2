#pragma once
// The base of a start-up item that would hand the player's configuration to a data asset of type T. It reports
// at once; a concrete feeder derives from it and registers itself. Either reference may be missing.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class NelvaTravelUserConfigAsset;

template <class T>
class UserConfigAssetFeeder : public InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<UserConfigAssetFeeder>& type) {
    type.template Base<InitWrapperItemBase>()
        .Field("userConfig", &UserConfigAssetFeeder::userConfig)
        .Field("configAsset", &UserConfigAssetFeeder::configAsset);
  }

  void Init() override {
    InitWrapperItemBase::Init();
    FinishInit();
  }

  engine::Ref<NelvaTravelUserConfigAsset> userConfig;  ///< authored
  engine::Ref<T> configAsset;                          ///< authored
};

}  // namespace nelva
