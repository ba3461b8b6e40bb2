/*
 * Checks in which frame a component's coroutine starts, goes on and ends, how an error travels out
 * of it, and what stops it. Routines on a test component append step names with the current frame
 * number to a vector, and the tests step a small game by hand and compare that vector with the
 * expected text. Frame numbers count from the start of the game, so adding or removing a Frame
 * call shifts the later expectations.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// Runs routines that write "<step>@<frame>" to `steps`.
class Runner : public Component {
 public:
  static void Describe(TypeBuilder<Runner>& type) { type.Base<Component>(); }

  void Mark(const std::string& step) { steps.push_back(step + "@" + std::to_string(Engine::Current().time.frameCount)); }

  // Mixes both kinds of wait to show that EndOfFrame goes on within the same frame and NextFrame
  // in the following one: started in frame 1, it writes next and end in frame 2 and the last next
  // in frame 3.
  Routine Waits() {
    Mark("start");
    co_await NextFrame();
    Mark("next");
    co_await EndOfFrame();
    Mark("end");
    co_await NextFrame();
    Mark("next");
  }

  Routine WaitSeconds(double seconds) {
    startTime = Engine::Current().time.time;
    co_await Seconds{seconds};
    resumeTime = Engine::Current().time.time;
    Mark("resumed");
  }

  // Waits once per pass, so started in frame 0 with frames = 2 it finishes in frame 2; the error,
  // if wanted, is thrown after the step is written.
  Routine Child(int frames, bool fail) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Mark("child done");
    if (fail) throw std::runtime_error("child failed");
  }

  // When the awaited child ends, this goes on in the same frame. Without the catch, the child's
  // error leaves from the co_await, so neither of the last two steps is written.
  Routine Parent(bool fail, bool catchIt) {
    Mark("parent");
    if (catchIt) {
      try {
        co_await Child(2, fail);
      } catch (const std::runtime_error&) {
        Mark("caught");
      }
    } else {
      co_await Child(2, fail);
    }
    Mark("parent done");
    co_await NextFrame();
    Mark("parent later");
  }

  Routine Forever() {
    for (;;) {
      Mark("tick");
      co_await NextFrame();
    }
  }

  Routine StopsItself() {
    Mark("before");
    co_await NextFrame();
    StopAllRoutines();
    Mark("after stop");
    co_await NextFrame();
    Mark("never");
  }

  std::vector<std::string> steps;
  double startTime = -1, resumeTime = -1;
  double previousFrameTime = 0;  ///< the game time of the frame before the current one, kept by OnLateFrame
  double lateTime = 0;
  bool startInFrame = false;

 protected:
  void OnFrame() override {
    if (startInFrame) {
      startInFrame = false;
      StartRoutine(Waits());
    }
  }
  // Shifts the times once a frame, so after the frame in which a routine resumed,
  // previousFrameTime holds the time of the frame before it.
  void OnLateFrame() override {
    previousFrameTime = lateTime;
    lateTime = Engine::Current().time.time;
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    Register<Runner>("EngineTests.Runner");
    game.Write("scenes/s.json", R"({"objects": [{"name": "A", "components": [{"$type": "Runner"}]},
                                                {"name": "B", "children": [{"name": "C", "components": [{"$type": "Runner"}]}]}]})");
    game.Start();
    game.Load("s");
    a = game.Find<Runner>("A");
    c = game.Find<Runner>("B/C");
  }
  using Steps = std::vector<std::string>;
  testing_support::TestGame game;
  Runner* a = nullptr;
  Runner* c = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenAtEachWaitsPlace) {
  game.Frame();  // frame 1
  a->StartRoutine(a->Waits());
  EXPECT_EQ(a->steps, Steps{"start@1"});
  game.Frame();
  EXPECT_EQ(a->steps, (Steps{"start@1", "next@2", "end@2"}));
  game.Frame();
  EXPECT_EQ(a->steps, (Steps{"start@1", "next@2", "end@2", "next@3"}));
  EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);

  // Started during a frame's updates, a routine waiting for the next frame goes on in the next one.
  a->steps.clear();
  a->startInFrame = true;
  // Runs frames 4 to 6; OnFrame starts the routine in frame 4 and clears its flag, so it starts
  // just once.
  game.Frame(3);
  EXPECT_EQ(a->steps, (Steps{"start@4", "next@5", "end@5", "next@6"}));
}

TEST_F(RoutineTest, SecondsWaitsAFrameAndThenUntilGameTimeHasReachedTheEnd) {
  for (double seconds : {0.0, 0.01, 0.05, 0.5}) {
    SCOPED_TRACE(seconds);
    a->steps.clear();
    game.Frame();
    const std::uint64_t startFrame = game.Engine().time.frameCount;
    a->StartRoutine(a->WaitSeconds(seconds));
    int frames = 0;
    while (a->steps.empty() && frames < 100) {
      game.Frame();
      ++frames;
    }
    ASSERT_EQ(a->steps.size(), 1u);
    EXPECT_GT(game.Engine().time.frameCount, startFrame);
    EXPECT_GE(a->resumeTime, a->startTime + seconds);
    // A wait that ended in the first possible frame is left out: for 0 seconds the previous time
    // would equal the end of the wait, not lie below it.
    if (frames > 1) {
      EXPECT_LT(a->previousFrameTime, a->startTime + seconds) << "resumed a frame late";
    }
  }
}

TEST_F(RoutineTest, AwaitingARoutineGoesOnWhenItEndsAndReceivesItsError) {
  struct Case {
    bool fail, catchIt;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {false, false, {"parent@0", "child done@2", "parent done@2", "parent later@3"}},
      {true, true, {"parent@0", "child done@2", "caught@2", "parent done@2", "parent later@3"}},
      {true, false, {"parent@0", "child done@2"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.steps.size());
    // A fresh start puts the frame count back to 0, which the expected steps rely on, and the
    // component has to be looked up again in the newly loaded scene.
    game.Stop();
    game.Start();
    game.Load("s");
    a = game.Find<Runner>("A");
    a->StartRoutine(a->Parent(test.fail, test.catchIt));
    game.Frame(4);
    EXPECT_EQ(a->steps, test.steps);
    EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);
  }
  EXPECT_TRUE(game.Logged("child failed", LogLevel::Exception));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLoggedWithTheObjectsPath) {
  c->StartRoutine(c->Parent(true, false));
  game.Frame(3);
  EXPECT_EQ(c->steps, (Steps{"parent@0", "child done@2"}));
  EXPECT_TRUE(game.Logged("child failed", LogLevel::Exception));
  EXPECT_TRUE(game.Logged("child failed (in a routine of B/C (Runner))", LogLevel::Exception));
  c->StartRoutine(c->Forever());
  game.Frame();
  EXPECT_EQ(c->steps.back(), "tick@4") << "the engine goes on";
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenItsComponentIsDisabled) {
  a->StartRoutine(a->Forever());
  c->StartRoutine(c->Forever());
  game.Frame();
  a->SetEnabled(false);
  game.Frame();
  EXPECT_EQ(a->steps.back(), "tick@2") << "a disabled component's routine goes on";

  game.FindObject("B")->SetActive(false);  // C is deactivated through its parent
  game.FindObject("B")->SetActive(true);
  game.Frame();
  // Frame 3 wrote nothing for C: being active again does not bring the ended routine back.
  EXPECT_EQ(c->steps.back(), "tick@2");

  game.Engine().Destroy(&a->Owner());
  game.Frame();  // the routine still runs in the frame of the Destroy, then ends with its object
  EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  a->StartRoutine(a->StopsItself());
  game.Frame(3);
  EXPECT_EQ(a->steps, (Steps{"before@0", "after stop@1"}));
  EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);

  const RoutineHandle handle = a->StartRoutine(a->Forever());
  a->StopRoutine(handle);
  a->StopRoutine(handle);  // stale: stops nothing
  game.Frame();
  // The step tick@3 was written by StartRoutine itself, before the stop; frame 4 adds nothing.
  EXPECT_EQ(a->steps.back(), "tick@3");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  game.FindObject("B")->SetActive(false);
  const RoutineHandle handle = c->StartRoutine(c->Forever());
  EXPECT_FALSE(handle);
  // Forever writes a step before its first wait, so an empty list proves that its body was not
  // entered.
  EXPECT_TRUE(c->steps.empty());
  EXPECT_TRUE(game.Logged("B/C", LogLevel::Error));
  EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);
}

}  // namespace
