/*
 * Keeps a running count in a shared store variable from two scene events. The handlers differ only
 * in the sign they pass to Add, and the count lives in the store, not in this component.
 */
#include "game/shell/entry/loading_scene_handler.h"

#include "game/flow/variables/global_data_save.h"

namespace nelva {

void LoadingSceneHandler::Describe(engine::TypeBuilder<LoadingSceneHandler>& type) {
  type.Base<engine::Component>()
      .Field("_scenePreloadRequestedEvt", &LoadingSceneHandler::_scenePreloadRequestedEvt)
      .Field("_scenePreloadActivatedEvt", &LoadingSceneHandler::_scenePreloadActivatedEvt)
      .Field("_sceneLoadVar", &LoadingSceneHandler::_sceneLoadVar);
}

void LoadingSceneHandler::OnEnabled() {
  _scenePreloadRequestedEvt.AddEventListener({this, &LoadingSceneHandler::HandleSceneStartLoad});
  _scenePreloadActivatedEvt.AddEventListener({this, &LoadingSceneHandler::HandleSceneEndLoad});
}

void LoadingSceneHandler::OnDisabled() {
  _scenePreloadRequestedEvt.RemoveEventListener({this, &LoadingSceneHandler::HandleSceneStartLoad});
  _scenePreloadActivatedEvt.RemoveEventListener({this, &LoadingSceneHandler::HandleSceneEndLoad});
}

void LoadingSceneHandler::Add(int change) {
  engine::Ref<GlobalDataSave> store = GlobalDataSave::Instance();
  // Without a store or an assigned variable the change is dropped.
  if (!store || !_sceneLoadVar) return;
  // A variable without a value is reset first; when the store still has none the count starts from 0.
  if (!store->GetValue(_sceneLoadVar)) store->ResetValue(_sceneLoadVar);
  // Looked up again because the reset may have given the variable a value. With 2 stored, a
  // request writes 3 and the next activation writes 2; nothing holds the result at or above 0.
  const ValueData* value = store->GetValue(_sceneLoadVar);
  const int count = value ? value->IntValue() : 0;
  store->SetValue(_sceneLoadVar, count + change);
}

}  // namespace nelva
