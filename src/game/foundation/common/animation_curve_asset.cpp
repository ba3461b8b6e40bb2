/*
 * Describes the curve asset's two authored fields, so that content can fill `curve` and `time`.
 */
#include "game/foundation/common/animation_curve_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void AnimationCurveAsset::Describe(engine::TypeBuilder<AnimationCurveAsset>& type) {
  type.Base<engine::Asset>().Field("curve", &AnimationCurveAsset::curve).Field("time", &AnimationCurveAsset::time);
}

}  // namespace nelva
