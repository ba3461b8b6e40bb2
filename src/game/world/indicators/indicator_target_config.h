#pragma once
// How an indicator target is judged and shown: its range, the pace of its refresh events in each state, and
// whether markers react while it is in view or out of view. A data asset, shared by every target that names it.
// `IndicatorTargetConfigExtra` adds what the markers with an animator read: a trigger, an offset and a scale.

#include <string>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class IndicatorTargetConfig : public engine::Asset {
 public:
  struct IndicatorTargetFields {
    static void Describe(engine::TypeBuilder<IndicatorTargetFields>& type);

    /// Beyond this distance from the camera, in metres, the target is out of range; 0 or less: no limit.
    float maxDistance = 0;
    float lerpSpeed = 1;        ///< the fraction of the way a following marker moves a frame
    float onScreenLapse = 0;    ///< seconds between refresh events while in view; 0: every frame
    float offScreenLapse = 0;   ///< the same while out of view
    float outOfRangeLapse = 0;  ///< the same while out of range
    bool showOnScreen = true;   ///< markers react while the target is in view
    bool showOffScreen = true;  ///< markers react while it is out of view
  };

  static void Describe(engine::TypeBuilder<IndicatorTargetConfig>& type);

  float MaxDistance() const { return data.maxDistance; }
  float LerpSpeed() const { return data.lerpSpeed; }
  float OnScreenLapse() const { return data.onScreenLapse; }
  float OffScreenLapse() const { return data.offScreenLapse; }
  float OutOfRangeLapse() const { return data.outOfRangeLapse; }
  bool ShowOnScreen() const { return data.showOnScreen; }
  bool ShowOffScreen() const { return data.showOffScreen; }

  IndicatorTargetFields data;
};

class IndicatorTargetConfigExtra : public IndicatorTargetConfig {
 public:
  static void Describe(engine::TypeBuilder<IndicatorTargetConfigExtra>& type);

  const std::string& Trigger() const { return trigger; }
  engine::Vector3 Offset() const { return offset; }
  float Scale() const { return scale; }

  std::string trigger;        ///< set on the marker's animator at every update; empty: none
  engine::Vector3 offset{0};  ///< added to the target's position, in metres
  float scale = 1;            ///< the marker's uniform local scale
};

}  // namespace nelva
