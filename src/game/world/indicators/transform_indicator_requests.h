#pragma once
// What the transform tools share: pointing the indicators at an object of their own, and letting it go again.

#include "engine/core/ref.h"
#include "game/foundation/common/asset_game_events.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class IndicatorTarget;
class IndicatorTargetsList;

/// Registers `object`'s transform in `list` (a target is made at run time when it has none), then raises `change`
/// and `activation`, when set, with the target's identifier. Returns the target; null without a registry.
engine::Ref<IndicatorTarget> RequestIndicatorForTransform(engine::Ref<engine::SceneObject> object, IndicatorTargetsList* list,
                                                          IDAssetGameEvent* change, IDAssetGameEvent* activation);

/// Raises `deactivation` with the identifier of `target`, when both are there.
void RequestIndicatorDeactivation(const engine::Ref<IndicatorTarget>& target, IDAssetGameEvent* deactivation);

}  // namespace nelva
