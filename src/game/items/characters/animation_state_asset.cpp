/*
 * Describes the fields by which AnimationStatesHandler picks a layer, chooses between trigger and
 * play, and decides whether to skip a repeat.
 */
#include "game/items/characters/animation_state_asset.h"

namespace nelva {

void AnimationStateAsset::Describe(engine::TypeBuilder<AnimationStateAsset>& type) {
  type.Base<IDAsset>()
      .Field("_anmType", &AnimationStateAsset::_anmType)
      .Field("_animName", &AnimationStateAsset::_animName)
      .Field("_animLayer", &AnimationStateAsset::_animLayer)
      .Field("_alwaysCall", &AnimationStateAsset::_alwaysCall);
}

}  // namespace nelva
