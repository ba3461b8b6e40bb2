#pragma once
// A float parameter of a character's animator, by name. A limited parameter is clamped to [MinValue, MaxValue]
// and eased toward its value; an unlimited one is set at once.

#include <string>

#include "engine/content/describe.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class AnimationParameterAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<AnimationParameterAsset>& type);

  const std::string& AnimParamName() const { return _animParamName; }

  std::string _animParamName;
  bool limitValues = true;
  float MinValue = 0;
  float MaxValue = 0;
};

}  // namespace nelva
