#pragma once
// A curve with a time: users read `Time` as a duration in seconds (the day-and-night blend, the career bar's
// fill) or as the divisor of the evaluated curve (pinch zoom).

#include "engine/content/asset.h"
#include "engine/core/animation_curve.h"

namespace nelva {

class AnimationCurveAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AnimationCurveAsset>& type);

  const engine::AnimationCurve& Curve() const { return curve; }
  float Time() const { return time; }

  engine::AnimationCurve curve;  ///< authored
  float time = 1;                ///< authored
};

}  // namespace nelva
