/*
 * Runs Sequence components built from JSON and checks which steps act, in what order and in which
 * frame. Step and SequenceObject produce the scene text, Start loads it, and Run begins a
 * sequence. Step actions and end actions append to the one list in the Notes asset, so its order
 * shows the path taken, even with several sequences in play. Steps with no wait that complete by
 * themselves go through inside Run; waits and late completions need game.Frame to move on.
 * ItemComplete and currentItemComplete carry the completion between an action and the sequence.
 */
#include "game/foundation/flow/sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/foundation/flow/flow_test_support.h"
#include "support/test_game.h"

namespace {

using flow_test::Notes;
using State = nelva::SequenceItem::SequenceState;
using Lines = std::vector<std::string>;

// A step whose action notes `text`; `extra` adds fields of the step.
std::string Step(const std::string& text, const std::string& extra = "") {
  return R"({"_event": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": ")" + text + R"("}]})" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

std::string SequenceObject(const std::string& name, const std::string& steps, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"$type": "Sequence", "_items": [)" + steps +
         R"(], "_endEvt": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "end )" + name + R"("}]})" +
         (extra.empty() ? "" : ", " + extra) + "}]}";
}

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { flow_test::RegisterTypes(); }

  void Start(const std::vector<std::string>& objects) {
    game.Write("assets/notes.json", R"([{"$type": "Notes", "$name": "Notes"}])");
    std::string list;
    for (const std::string& object : objects) list += (list.empty() ? "" : ",\n") + object;
    game.Write("scenes/main.json", R"({"objects": [)" + list + "]}");
    game.Start();
    game.Load("main");
  }
  nelva::Sequence& Seq(const std::string& name) { return *game.Find<nelva::Sequence>(name); }
  Lines& Noted() { return game.Asset<Notes>("Notes")->lines; }
  /// Steps frames until `line` is noted; the frames stepped, or -1 after `limit`.
  int FramesUntil(const std::string& line, int limit = 120) {
    // Starts at 1, so a line that appears in the first frame gives 1. The list is searched after a
    // step, so a line that was already there before the call gives 1 too.
    for (int frame = 1; frame <= limit; ++frame) {
      game.Frame();
      if (std::find(Noted().begin(), Noted().end(), line) != Noted().end()) return frame;
    }
    return -1;
  }

  testing_support::TestGame game;
};

TEST_F(SequenceTest, StepsThatPassOnCompleteInsideRunAndSkipInactiveOnes) {
  Start({SequenceObject("Empty", ""), SequenceObject("Inactive", Step("a", R"("_active": false)")),
         SequenceObject("Mixed", Step("1") + "," + Step("2", R"("_active": false)") + "," + Step("3")),
         SequenceObject("Auto", Step("auto"), R"("_autoRun": true)")});
  // The auto-running one ran while the scene woke.
  EXPECT_EQ(Noted(), (Lines{"auto", "end Auto"}));
  Noted().clear();

  // No frame is stepped below: the three runs are over when Run returns. An empty sequence and one
  // with a lone inactive step still reach their end action.
  Seq("Empty").Run();
  Seq("Inactive").Run();
  Seq("Mixed").Run();
  EXPECT_EQ(Noted(), (Lines{"end Empty", "end Inactive", "1", "3", "end Mixed"}));
  nelva::Sequence& mixed = Seq("Mixed");
  EXPECT_EQ(mixed.items()[0].State(), State::FINISHED);
  EXPECT_EQ(mixed.items()[1].State(), State::OFF);
  EXPECT_EQ(&mixed.CurrentItem(), &mixed.items()[2]);
  EXPECT_EQ(mixed.CurrentItem().State(), State::FINISHED);
  EXPECT_EQ(Seq("Inactive").items()[0].State(), State::OFF);
}

TEST_F(SequenceTest, WaitsEndOnTheFirstFrameThatReachesTheirTimeAndNeverInTheSameFrame) {
  Start({SequenceObject("Before", Step("before", R"("_waitBefore": 0.5)") + "," + Step("next")),
         SequenceObject("Short", Step("short", R"("_waitBefore": 0.001)")),
         SequenceObject("After", Step("after", R"("_waitAfter": 0.25)") + "," + Step("after next"))});
  engine::Engine& engine = game.Engine();

  const double start = engine.time.time;
  Seq("Before").Run();
  Seq("Short").Run();
  Seq("After").Run();
  // The "after" step alone has acted, since its wait follows the action; the two with a wait
  // before are still held.
  EXPECT_EQ(Noted(), (Lines{"after"}));
  EXPECT_EQ(Seq("Before").CurrentItem().State(), State::WAITING_BEFORE);
  EXPECT_EQ(Seq("After").CurrentItem().State(), State::WAITING_AFTER);

  // Even a wait of 0.001 holds until a frame is stepped, and the first one ends it.
  EXPECT_EQ(FramesUntil("short"), 1);
  double previous = engine.time.time;
  // Keeps the time of the frame before the one in which the line appears. That time must be under
  // 0.5 and the final one at least 0.5, which pins the wait to the first frame that reaches it.
  // The limit of 60 keeps a failure from looping forever.
  for (int frame = 0; frame < 60 && std::find(Noted().begin(), Noted().end(), "before") == Noted().end(); ++frame) {
    previous = engine.time.time;
    game.Frame();
  }
  EXPECT_GE(engine.time.time - start, 0.5);
  EXPECT_LT(previous - start, 0.5);
  // The step after a wait goes on in the same frame as the action.
  EXPECT_EQ(Noted().back(), "end Before");
  EXPECT_NE(std::find(Noted().begin(), Noted().end(), "after next"), Noted().end());
}

TEST_F(SequenceTest, CompletionInsideTheActionGoesOnAtOnceAndALaterOneAtTheNextFrameCheck) {
  // The second callback calls ItemComplete on the very sequence that is running the step, while
  // its action is still under way.
  const std::string completesItself =
      R"({"_autocomplete": false, "_event": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "inside"},
                                                           {"target": "Inside", "method": "ItemComplete"}]}})";
  Start({SequenceObject("Inside", completesItself + "," + Step("after inside")),
         SequenceObject("Later", Step("waits", R"("_autocomplete": false)") + "," + Step("after later"))});

  Seq("Inside").Run();
  EXPECT_EQ(Noted(), (Lines{"inside", "after inside", "end Inside"}));
  EXPECT_FALSE(Seq("Inside").currentItemComplete);

  Noted().clear();
  nelva::Sequence& later = Seq("Later");
  later.Run();
  game.Frame(2);
  EXPECT_EQ(Noted(), (Lines{"waits"}));
  EXPECT_EQ(later.CurrentItem().State(), State::EXECUTING);
  // Sets the flag and does not advance the sequence; the next frame finds it and moves on.
  later.ItemComplete();
  EXPECT_TRUE(later.currentItemComplete);
  EXPECT_EQ(Noted(), (Lines{"waits"}));
  game.Frame();
  EXPECT_EQ(Noted(), (Lines{"waits", "after later", "end Later"}));
}

TEST_F(SequenceTest, MisplacedCompletionsWarnAndChangeNothing) {
  Start({SequenceObject("Waits", Step("waits", R"("_autocomplete": false)") + "," + Step("next")),
         SequenceObject("Passes", Step("passes", R"("_waitAfter": 1)")), SequenceObject("Empty", "")});
  const char* twice = "called autocomplete more than one time for the same item ?";
  const char* notWaiting = "Called ItemComplete for an item not waiting for ItemComplete.";

  Seq("Waits").Run();
  Seq("Waits").ItemComplete();
  EXPECT_FALSE(game.Logged(twice, engine::LogLevel::Warning));
  // No frame has passed since the first completion, so the flag is still set and the repeat gets
  // the warning. The sequence still moves on once.
  Seq("Waits").ItemComplete();
  EXPECT_TRUE(game.Logged(twice, engine::LogLevel::Warning));
  game.Frame();
  EXPECT_EQ(Noted(), (Lines{"waits", "next", "end Waits"}));

  Seq("Passes").Run();
  // This step completes by itself and is in its one-second wait after the action, so it is not
  // expecting a completion.
  Seq("Passes").ItemComplete();
  EXPECT_TRUE(game.Logged(notWaiting, engine::LogLevel::Warning));
  EXPECT_FALSE(Seq("Passes").currentItemComplete);

  EXPECT_THROW(Seq("Empty").ItemComplete(), std::out_of_range);
  EXPECT_THROW(Seq("Empty").CurrentItem(), std::out_of_range);
}

TEST_F(SequenceTest, AnActionThatThrowsEndsTheRunWhereItIs) {
  const std::string fails = R"({"_autocomplete": false, "_event": {"_callbacks": [{"asset": "Notes", "method": "Fail"}]}})";
  Start({SequenceObject("Fails", fails + "," + Step("never"))});
  EXPECT_THROW(Seq("Fails").Run(), std::runtime_error);
  game.Frame(3);
  // Sets the flag directly to show that no wait for it was left behind: neither the next step nor
  // the end action comes.
  Seq("Fails").currentItemComplete = true;
  game.Frame(3);
  EXPECT_TRUE(Noted().empty());
  EXPECT_EQ(Seq("Fails").CurrentItem().State(), State::EXECUTING);
}

TEST_F(SequenceTest, ARunStartedFromTheLastStepIsFollowedByTheRestOfThatStep) {
  const std::string rerun =
      R"({"_event": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "B"},
                                   {"asset": "Notes", "method": "RerunOnce"}]}})";
  Start({SequenceObject("Seq", Step("A") + "," + rerun)});
  game.Asset<Notes>("Notes")->rerun = &Seq("Seq");
  // One rerun is allowed, so the second pass through B does not start a third run.
  game.Asset<Notes>("Notes")->reruns = 1;
  Seq("Seq").Run();
  // The step that started the new run carries on with the new run's current step, its last one: the end action
  // comes once for each run.
  EXPECT_EQ(Noted(), (Lines{"A", "B", "A", "B", "end Seq", "end Seq"}));
}

TEST_F(SequenceTest, ARunStartedFromAStepThatWaitsForItsCompletionHasOneCompletionWait) {
  const std::string rerun =
      R"({"_event": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "B"},
                                   {"asset": "Notes", "method": "RerunOnce"}]}})";
  Start({SequenceObject("Seq", Step("A", R"("_autocomplete": false, "_waitAfter": 0.1)") + "," + rerun)});
  game.Asset<Notes>("Notes")->rerun = &Seq("Seq");
  game.Asset<Notes>("Notes")->reruns = 1;
  Seq("Seq").Run();
  // A completes, waits 0.1, then B starts the new run, which notes A and waits for its own
  // completion. The outer run must not leave a second wait behind.
  Seq("Seq").ItemComplete();
  ASSERT_GT(FramesUntil("B"), 0);
  EXPECT_EQ(Noted(), (Lines{"A", "B", "A"}));
  EXPECT_EQ(game.Engine().routines.RunningCount(), 1u) << "the new run's wait only";

  // The completion stays set during the wait after A; still the sequence moves on once.
  Seq("Seq").ItemComplete();
  ASSERT_GT(FramesUntil("end Seq"), 0);
  // Extra frames give a second, unwanted end a chance to show up.
  game.Frame(20);
  EXPECT_EQ(Noted(), (Lines{"A", "B", "A", "B", "end Seq"}));
  EXPECT_EQ(game.Engine().routines.RunningCount(), 0u);
}

}  // namespace
