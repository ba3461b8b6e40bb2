#pragma once
// Maths of the engine's space: left-handed, x right, y up, z forward, in metres. Euler angles are degrees,
// applied about z, then x, then y. Interpolation clamps its fraction.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Color = glm::vec4;

/// A rectangle in pixels or units: its bottom-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 point) const { return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

namespace maths {

/// The rotation of Euler angles in degrees (z first, then x, then y).
Quaternion Euler(Vector3 degrees);
/// The Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

/// Critically damped smoothing toward `target`, taking about `smoothTime` seconds; `velocity` is kept between
/// calls, and `maxSpeed` caps the speed in units a second. Never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace maths
}  // namespace engine
