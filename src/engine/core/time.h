#pragma once
// The clocks of one running engine. Game time advances with the physics clock and stays constant for the rest
// of a frame; a long frame counts as at most a third of a second.

#include <cstdint>

namespace engine {

struct Time {
  double time = 0;              ///< game time in seconds
  float deltaTime = 0;          ///< game time of the current frame
  double unscaledTime = 0;      ///< time since start, not scaled, not clamped
  float unscaledDeltaTime = 0;  ///< real length of the current frame
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  std::uint64_t frameCount = 0;  ///< frames begun so far
  int targetFrameRate = 60;

  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
  static constexpr float kPhysicsStep = 0.02f;
};

}  // namespace engine
