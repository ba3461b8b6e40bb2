#include "desktop/wheel_fingers.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace desktop {

void WheelFingers::AddFingers(engine::TouchPhase phase) {
  const float radians = glm::radians(angle_);
  const engine::Vector2 out = engine::Vector2{std::cos(radians), std::sin(radians)} * spread_;
  const engine::Vector2 at[2] = {middle_ - out, middle_ + out};
  for (int i = 0; i < 2; ++i) {
    engine::Touch touch;
    touch.fingerId = kFirstFinger + i;
    touch.position = at[i];
    touch.phase = phase;
    touches_.push_back(touch);
  }
}

std::span<const engine::Touch> WheelFingers::Touches(const engine::Input& input, engine::Vector2 screenMiddle, double now) {
  touches_.assign(input.Touches().begin(), input.Touches().end());
  const bool turned = input.Pinch() != 0 || input.Twist() != 0;
  pendingPinch_ += input.Pinch();
  pendingTwist_ += input.Twist();
  if (!down_) {
    if (!turned) return touches_;
    // The fingers go down where they are; the notch that put them down moves them in the next frame, since a
    // recogniser measures a pinch from where the fingers went down.
    down_ = true;
    middle_ = input.Pointer() ? *input.Pointer() : screenMiddle;
    spread_ = kSpread;
    angle_ = 0;
    lastNotch_ = now;
    AddFingers(engine::TouchPhase::Began);
    return touches_;
  }
  if (pendingPinch_ != 0 || pendingTwist_ != 0) {
    spread_ *= std::pow(kSpreadPerPinch, pendingPinch_);
    angle_ += pendingTwist_;
    pendingPinch_ = pendingTwist_ = 0;
    lastNotch_ = now;
    AddFingers(engine::TouchPhase::Moved);
  } else if (now - lastNotch_ > kLiftAfter) {
    AddFingers(engine::TouchPhase::Ended);
    down_ = false;
  } else {
    AddFingers(engine::TouchPhase::Stationary);
  }
  return touches_;
}

}  // namespace desktop
