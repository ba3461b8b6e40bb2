#pragma once
// The pace of a shown window's frames: a frame starts no sooner than one period after the last one started,
// and one that ran late lets the next start at once, with no burst of short frames to catch up.

#include <chrono>

namespace desktop {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::duration period) : period_(period) {}

  /// A frame starts at `now`: returns how long the last one lasted, in seconds (one period for the first).
  double Begin(Clock::time_point now);
  /// When the next frame may start.
  Clock::time_point NextStart() const { return next_; }

 private:
  Clock::duration period_;
  Clock::time_point last_{};
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace desktop
