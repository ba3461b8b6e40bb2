#pragma once
// Measures real time spent on work inside one frame (how long a list has been building its views). Game time
// stands still within a frame, so this reads a real clock: the steady clock, unless the running engine was given
// another through `SetClock` (tests give one that advances as work is done). A value type; it owns nothing.

#include <cstdint>
#include <functional>

namespace nelva {

class Stopwatch {
 public:
  /// Milliseconds on some fixed scale; only differences are read.
  using Clock = std::function<double()>;

  /// Replaces the clock for the rest of the running engine's life; an empty clock puts the steady clock back.
  static void SetClock(Clock clock);

  void Start();
  /// Starts again from zero.
  void Restart();
  void Stop();
  bool IsRunning() const { return running_; }
  /// Whole milliseconds since the start, up to the stop when stopped.
  std::int64_t ElapsedMilliseconds() const;

 private:
  static double Now();

  double startedAt_ = 0;
  double stoppedAt_ = 0;
  bool running_ = false;
};

}  // namespace nelva
