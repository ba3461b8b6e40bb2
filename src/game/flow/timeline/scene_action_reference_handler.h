#pragma once
// A scene object's entry in a SceneActionReferenceListAsset, registered under its identifier while enabled.
// `Execute` does nothing here; the subclasses act.

#include "engine/scene/scene_object.h"
#include "game/flow/timeline/scene_action_reference_id_asset.h"
#include "game/foundation/common/registered_component.h"

namespace nelva {

class SceneActionReferenceListAsset;
class SceneActionReferenceHandler;

using SceneActionReferenceHandlerBase =
    RegisteredComponent<SceneActionReferenceListAsset, SceneActionReferenceHandler, SceneActionReferenceIDAsset>;

class SceneActionReferenceHandler : public SceneActionReferenceHandlerBase {
 public:
  static void Describe(engine::TypeBuilder<SceneActionReferenceHandler>& type);

  virtual void Execute() {}
  /// The object it sits on.
  virtual engine::Ref<engine::SceneObject> GetSceneObject() { return OwnerRef(); }
  /// That object, whose pose is its transform.
  virtual engine::Ref<engine::SceneObject> GetTransform() { return OwnerRef(); }
};

}  // namespace nelva
