#include "game/windows/scroll/stopwatch.h"

#include <chrono>
#include <cmath>

#include "engine/scene/engine.h"

namespace nelva {
namespace {

/// The clock of one run, so that a test's clock ends with its engine.
struct StopwatchClock {
  Stopwatch::Clock clock;
};

}  // namespace

void Stopwatch::SetClock(Clock clock) { engine::Engine::Current().State<StopwatchClock>().clock = std::move(clock); }

double Stopwatch::Now() {
  if (engine::Engine::Running()) {
    if (const Clock& clock = engine::Engine::Current().State<StopwatchClock>().clock) return clock();
  }
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(since).count();
}

void Stopwatch::Start() {
  if (running_) return;
  // A restart after a stop goes on from the time already measured.
  startedAt_ = Now() - (stoppedAt_ - startedAt_);
  running_ = true;
}

void Stopwatch::Restart() {
  startedAt_ = stoppedAt_ = Now();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  stoppedAt_ = Now();
  running_ = false;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
  const double end = running_ ? Now() : stoppedAt_;
  return static_cast<std::int64_t>(std::floor(end - startedAt_));
}

}  // namespace nelva
