/*
 * Tests how a frame's duration is divided into fixed physics steps and which game time is seen in
 * each phase of the frame. A Clock component in a small scene counts its steps and notes the time
 * in its callbacks and in a routine that resumes at the end of the frame. The fixture runs one
 * frame first and clears the counts, so the tests begin at 0.02 s with no time left over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/routine.h"
#include "engine/scene/engine.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// Counts physics steps per frame and notes the game time that each step of a frame sees.
class Clock : public Component {
 public:
  static void Describe(TypeBuilder<Clock>& type) { type.Base<Component>(); }

  int steps = 0;
  std::vector<double> stepTimes;
  // -1 is no possible game time, so a phase that never ran shows up in the comparisons.
  double frameTime = -1, lateTime = -1, endTime = -1;

  // Never finishes by itself: it waits for the end of a frame, notes the time and waits again, so
  // endTime belongs to the latest frame.
  Routine AtEnd() {
    for (;;) {
      co_await EndOfFrame();
      endTime = Engine::Current().time.time;
    }
  }

 protected:
  void OnPhysicsStep() override {
    ++steps;
    stepTimes.push_back(Engine::Current().time.time);
  }
  void OnFrame() override { frameTime = Engine::Current().time.time; }
  void OnLateFrame() override { lateTime = Engine::Current().time.time; }
};

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    Register<Clock>("EngineTests.Clock");
    game.Write("scenes/s.json", R"({"objects": [{"name": "Clock", "components": [{"$type": "Clock"}]}]})");
    game.Start();
    game.Load("s");
    clock = game.Find<Clock>("Clock");
    clock->StartRoutine(clock->AtEnd());
    game.Engine().Frame(0.02);  // the clock's first frame: it takes no step before its OnFirstFrame
    clock->steps = 0;
    clock->stepTimes.clear();
  }
  testing_support::TestGame game;
  Clock* clock = nullptr;
};

TEST_F(FrameTest, PhysicsStepsOf20MillisecondsAndAtMostAThirdOfASecondAFrame) {
  struct Case {
    const char* name;
    std::vector<double> frames;
    std::vector<int> steps;  ///< expected steps in each frame
  };
  // Time that does not fill a step is carried over. With frames of 0.05 s the totals are 0.05,
  // 0.10, 0.15 and 0.20 s, which hold 2, 5, 7 and 10 steps, so the frames take 2, 3, 2 and 3. A
  // frame of 1 s counts as 1/3 s: 16 steps use 0.32 s and about 0.0133 s remains, which with the
  // next 0.02 s gives one step.
  const Case cases[] = {
      {"exact", {0.02, 0.02, 0.02}, {1, 1, 1}},
      {"60 Hz", {1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0}, {0, 1, 1, 1, 1, 1}},
      {"short", {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
      {"long", {0.05, 0.05, 0.05, 0.05}, {2, 3, 2, 3}},
      {"clamped", {1.0, 0.02}, {16, 1}},
      {"very long", {30.0, 0.3}, {16, 15}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Restarting drops the time carried over from the previous case. It also replaces the scene's
    // objects, so the clock has to be looked up again.
    game.Stop();
    game.Start();
    game.Load("s");
    clock = game.Find<Clock>("Clock");
    // Exactly one step long, so this first frame leaves nothing over for the case.
    game.Engine().Frame(0.02);
    clock->steps = 0;
    std::vector<int> steps;
    for (double frame : test.frames) {
      const double before = game.Engine().time.time;
      const double realBefore = game.Engine().time.unscaledTime;
      game.Engine().Frame(frame);
      steps.push_back(clock->steps);
      clock->steps = 0;
      EXPECT_NEAR(game.Engine().time.time - before, std::min(frame, 1 / 3.0), 1e-6) << "a long frame counts as 1/3 s";
      EXPECT_NEAR(game.Engine().time.unscaledTime - realBefore, frame, 1e-9) << "the real clock is not clamped";
    }
    EXPECT_EQ(steps, test.steps);
  }
}

TEST_F(FrameTest, GameTimeIsThePhysicsClockDuringStepsAndConstantForTheRestOfTheFrame) {
  // The clock goes from 0.02 to 0.07 s: steps at 0.04 and 0.06 s, with 0.01 s left over. The frame
  // callbacks see 0.07 s, not the time of the last step.
  game.Engine().Frame(0.05);
  ASSERT_EQ(clock->stepTimes.size(), 2u);
  EXPECT_NEAR(clock->stepTimes[0], 0.04, 1e-6);
  EXPECT_NEAR(clock->stepTimes[1], 0.06, 1e-6);
  EXPECT_NEAR(clock->frameTime, 0.07, 1e-6);
  EXPECT_EQ(clock->lateTime, clock->frameTime);
  EXPECT_EQ(clock->endTime, clock->frameTime);
  EXPECT_EQ(game.Engine().time.time, clock->frameTime);
  EXPECT_FLOAT_EQ(game.Engine().time.deltaTime, 0.05f);
}

}  // namespace
