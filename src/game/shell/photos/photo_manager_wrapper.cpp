/*
 * Runs the base start-up step, then has PhotoManager::Init list the photos with FinishInit as its
 * callback, so the item finishes on both paths.
 */
#include "game/shell/photos/photo_manager_wrapper.h"

#include "engine/content/describe.h"
#include "game/shell/photos/photo_manager.h"

namespace nelva {

void PhotoManagerWrapper::Describe(engine::TypeBuilder<PhotoManagerWrapper>& type) {
  type.Base<InitWrapperItemBase>().Field("manager", &PhotoManagerWrapper::manager);
}

void PhotoManagerWrapper::Init() {
  InitWrapperItemBase::Init();
  if (PhotoManager* photos = manager.Get()) {
    photos->Init({this, &PhotoManagerWrapper::FinishInit});
  } else {
    FinishInit();
  }
}

}  // namespace nelva
