#pragma once
// A critically damped spring from `current` towards `target`: it slows down as it arrives and does not
// overshoot. `velocity` carries over between calls; `maxSpeed` caps the speed in units a second.

namespace nelva {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace nelva
