#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using desktop::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, AFrameStartsNoSoonerThanOnePeriodAfterTheLastAndALateOneIsNotMadeUp) {
  const FramePacer::Clock::time_point zero{};
  FramePacer pacer(milliseconds(16));
  EXPECT_DOUBLE_EQ(pacer.Begin(zero), 0.016);  // the first frame lasts one period
  EXPECT_EQ(pacer.NextStart(), zero + milliseconds(16));

  // A quick frame waits out its period; the loop sleeps until NextStart and begins there.
  EXPECT_DOUBLE_EQ(pacer.Begin(zero + milliseconds(16)), 0.016);
  EXPECT_EQ(pacer.NextStart(), zero + milliseconds(32));

  // That frame ran 50 ms: the next starts at once, and the one after it a whole period later, with no short
  // frames to catch up.
  EXPECT_DOUBLE_EQ(pacer.Begin(zero + milliseconds(66)), 0.050);
  EXPECT_EQ(pacer.NextStart(), zero + milliseconds(82));
  EXPECT_DOUBLE_EQ(pacer.Begin(zero + milliseconds(82)), 0.016);
}

}  // namespace
