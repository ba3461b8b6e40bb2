/*
 * Runs its whole step synchronously: the base's Init, then the assets, then FinishInit.
 */
#include "game/foundation/flow/assets_initializer.h"

#include "engine/content/describe.h"

namespace nelva {

void AssetsInitializer::Describe(engine::TypeBuilder<AssetsInitializer>& type) {
  type.Base<InitWrapperItemBase>().Field("_listObjects", &AssetsInitializer::_listObjects);
}

void AssetsInitializer::Init() {
  InitWrapperItemBase::Init();
  for (const engine::Ref<engine::Asset>& asset : _listObjects) {
    // A dynamic_cast of null gives null, so one test covers missing and non-initialisable assets.
    if (auto* initializable = dynamic_cast<IInitializable*>(asset.Get())) initializable->Init();
  }
  FinishInit();
}

}  // namespace nelva
