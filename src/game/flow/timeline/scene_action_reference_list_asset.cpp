/*
 * Gives access to registered scene objects by identifier, and holds the descriptions of the
 * identifier, the registry and the handler kinds. Each operation looks its handler up and forwards
 * to a virtual method, so the handler's own class decides what runs or which object is returned.
 */
#include "game/flow/timeline/scene_action_reference_list_asset.h"

#include "engine/content/describe.h"
#include "game/flow/timeline/anim_scene_action_reference_handler.h"
#include "game/flow/timeline/callback_scene_action_reference_handler.h"

namespace nelva {

void SceneActionReferenceIDAsset::Describe(engine::TypeBuilder<SceneActionReferenceIDAsset>& type) { type.Base<IDAsset>(); }

void SceneActionReferenceHandler::Describe(engine::TypeBuilder<SceneActionReferenceHandler>& type) {
  type.Base<SceneActionReferenceHandlerBase>().Method("Execute", engine::Overload<>(&SceneActionReferenceHandler::Execute));
}

void AnimSceneActionReferenceHandler::Describe(engine::TypeBuilder<AnimSceneActionReferenceHandler>& type) {
  type.Base<SceneActionReferenceHandler>().Field("_anim", &AnimSceneActionReferenceHandler::_anim);
}

void CallbackSceneActionReferenceHandler::Describe(engine::TypeBuilder<CallbackSceneActionReferenceHandler>& type) {
  type.Base<SceneActionReferenceHandler>().Field("_callbacks", &CallbackSceneActionReferenceHandler::_callbacks);
}

void SceneActionReferenceListAsset::Describe(engine::TypeBuilder<SceneActionReferenceListAsset>& type) {
  type.Base<AssetRegisterer<SceneActionReferenceHandler, SceneActionReferenceIDAsset>>();
}

// The lookup result is used without a test, as an unregistered identifier throws before the call
// is reached.
void SceneActionReferenceListAsset::Execute(engine::Ref<SceneActionReferenceIDAsset> id) {
  GetInstance<SceneActionReferenceHandler>(id)->Execute();
}

engine::Ref<engine::SceneObject> SceneActionReferenceListAsset::GetSceneObject(engine::Ref<SceneActionReferenceIDAsset> id) {
  return GetInstance<SceneActionReferenceHandler>(id)->GetSceneObject();
}

// A plain handler answers with the same object as for GetSceneObject; the two are separate
// virtuals, so a subclass can give another object for the pose.
engine::Ref<engine::SceneObject> SceneActionReferenceListAsset::GetTransform(engine::Ref<SceneActionReferenceIDAsset> id) {
  return GetInstance<SceneActionReferenceHandler>(id)->GetTransform();
}

}  // namespace nelva
