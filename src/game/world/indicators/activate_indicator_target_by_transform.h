#pragma once
// Raises the activation request for the target registered for a transform, from authored wiring (a tutorial
// step's callback). Nothing is raised without a registry, or for a transform that has no target there.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class IndicatorTargetsList;

class ActivateIndicatorTargetByTransform : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateIndicatorTargetByTransform>& type);

  /// For `_targetToActivate`.
  void ActivateTarget();
  void ActivateTarget(engine::Ref<engine::SceneObject> t);

  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IndicatorTargetsList> _listOfTargets;
  engine::Ref<engine::SceneObject> _targetToActivate;
};

}  // namespace nelva
