#pragma once
// A named animation state of a character: an animator trigger to set, or an animator state to play on one layer.
// Characters remember the state last applied per layer and skip a state that is already current unless it is
// marked to be applied always.

#include <array>
#include <string>

#include "engine/content/describe.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class AnimationStateAsset : public IDAsset {
 public:
  enum class AnimType { TRIGGER = 0, STATE = 1 };

  static void Describe(engine::TypeBuilder<AnimationStateAsset>& type);

  AnimType AnmType() const { return _anmType; }
  const std::string& AnimName() const { return _animName; }
  int AnimLayer() const { return _animLayer; }
  bool AlwaysCall() const { return _alwaysCall; }

  AnimType _anmType = AnimType::TRIGGER;
  std::string _animName;     ///< the trigger's name, or the animator state's name
  int _animLayer = 0;        ///< the animator layer
  bool _alwaysCall = false;  ///< apply even when it is already the layer's current state
};

constexpr std::array<engine::EnumName, 2> EnumNames(AnimationStateAsset::AnimType) { return {{{"TRIGGER", 0}, {"STATE", 1}}}; }

}  // namespace nelva
