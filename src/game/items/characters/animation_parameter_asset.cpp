/*
 * Describes an animator parameter's name, its limit switch and the two bounds that
 * AnimationStatesHandler::SetFloat clamps to when the switch is on.
 */
#include "game/items/characters/animation_parameter_asset.h"

namespace nelva {

void AnimationParameterAsset::Describe(engine::TypeBuilder<AnimationParameterAsset>& type) {
  type.Base<IDAsset>()
      .Field("_animParamName", &AnimationParameterAsset::_animParamName)
      .Field("limitValues", &AnimationParameterAsset::limitValues)
      .Field("MinValue", &AnimationParameterAsset::MinValue)
      .Field("MaxValue", &AnimationParameterAsset::MaxValue);
}

}  // namespace nelva
