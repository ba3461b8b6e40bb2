/*
 * Measures from start to start and plans the next frame from the actual start.
 */
#include "desktop/frame_pacer.h"

namespace desktop {

double FramePacer::Begin(Clock::time_point now) {
  const Clock::duration lasted = started_ ? now - last_ : period_;
  started_ = true;
  last_ = now;
  next_ = now + period_;
  return std::chrono::duration<double>(lasted).count();
}

}  // namespace desktop
