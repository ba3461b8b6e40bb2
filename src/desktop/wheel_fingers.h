#pragma once
// The touches that the simulated phone's gesture recognisers see: the fingers of engine::Input, and, while the
// wheel turns, two more held about the pointer (the middle of the screen when there is none), which spread or
// close for a pinch and turn for a twist. They go down with the first notch, move with each later one and lift
// a moment after the last, so that the recognisers see an ordinary two-finger gesture. The interface never
// sees them: they are not engine::Input's.
//
// One a run, kept by the phone; holds no engine objects.

#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/input.h"

namespace desktop {

class WheelFingers {
 public:
  static constexpr int kFirstFinger = 100;        ///< the two fingers' ids, clear of the mouse's and a script's
  static constexpr float kSpread = 90;            ///< pixels from the pointer to each finger as they go down
  static constexpr float kSpreadPerPinch = 1.1f;  ///< how much one unit of pinch (a notch) spreads them
  static constexpr double kLiftAfter = 0.25;      ///< seconds after the last notch

  /// This frame's touches: `input`'s and the wheel's two, at `now` seconds.
  std::span<const engine::Touch> Touches(const engine::Input& input, engine::Vector2 screenMiddle, double now);

 private:
  void AddFingers(engine::TouchPhase phase);

  std::vector<engine::Touch> touches_;
  bool down_ = false;
  engine::Vector2 middle_{0};
  float spread_ = kSpread, angle_ = 0;  ///< degrees, counter-clockwise
  float pendingPinch_ = 0, pendingTwist_ = 0;
  double lastNotch_ = 0;
};

}  // namespace desktop
