/*
 * Converts between Euler degrees and quaternions, and moves a value smoothly toward a target. The
 * two conversions must keep the same axis order, or angles would not survive a round trip.
 */
#include "engine/core/maths.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine::maths {

Quaternion Euler(Vector3 degrees) {
  const Vector3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) * glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 EulerAngles(Quaternion q) {
  // The inverse of Euler for R = Ry * Rx * Rz.
  const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart, so
    // y takes the whole turn and z is 0.
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0;
  }
  auto wrap = [](float radians) {
    float d = std::fmod(glm::degrees(radians), 360.0f);
    return d < 0 ? d + 360.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close approximation of exp(-x), good for the small steps of a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // With maxSpeed 4 and smoothTime 0.5, the step acts as if the target were at most 2 away.
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float aim = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = aim + (change + temp) * decay;
  // The step went past the target: moving from 0 to 10, a result of 10.5 becomes 10 and the motion
  // stops.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace engine::maths
