#pragma once
// The registry through which assets reach scene objects: handlers register under their identifier while enabled,
// and the operations here look a handler up and act on it. Asking for an identifier that is not registered
// throws std::out_of_range: callers ask `Exists` first.

#include "game/flow/timeline/scene_action_reference_handler.h"
#include "game/foundation/common/asset_registerer.h"

namespace nelva {

class SceneActionReferenceListAsset : public AssetRegisterer<SceneActionReferenceHandler, SceneActionReferenceIDAsset> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionReferenceListAsset>& type);

  void Execute(engine::Ref<SceneActionReferenceIDAsset> id);
  engine::Ref<engine::SceneObject> GetSceneObject(engine::Ref<SceneActionReferenceIDAsset> id);
  engine::Ref<engine::SceneObject> GetTransform(engine::Ref<SceneActionReferenceIDAsset> id);
};

}  // namespace nelva
