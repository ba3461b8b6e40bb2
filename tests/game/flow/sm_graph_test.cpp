// State-machine graphs loaded from content and stepped by hand: windows, the order of a use's hooks, choosing the
// next node and the loader's refusals.

#include "game/flow/graph/sm_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "flow_layer_support.h"
#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_player.h"
#include "graph_nodes_support.h"
#include "support/test_game.h"

namespace {

using flow_layer_test::Take;
using Lines = std::vector<std::string>;

// Note and Steps are the same setting type, but only Steps writes its steps and the steps outside
// its window, so Note uses stay quiet between entering and leaving. The conditions differ in
// whether they hold, and each one writes a line when tested.
constexpr const char* kContents = R"([
  {"$type": "Test.NoteSetting", "$name": "Note"},
  {"$type": "Test.NoteSetting", "$name": "Steps", "steps": true, "outside": true},
  {"$type": "Test.NoteCondition", "$name": "Never", "noted": true},
  {"$type": "Test.NoteCondition", "$name": "Yes", "holds": true, "noted": true},
  {"$type": "Test.NoteCondition", "$name": "AlsoYes", "holds": true, "noted": true}
])";

// A range is a fraction of _maxTime, while the moment of a setting is in seconds: in Timed, with
// _maxTime 2, the range 0.2 to 0.5 covers 0.4 s to 1 s, and the moment at 1.0 comes at 1 s, not 2
// s. A use with neither is open for as long as its node is current.
constexpr const char* kNodes = R"(
  {"$type": "SMNode", "name": "Timed", "_maxTime": 2, "settings": [
    {"setting": "Note", "values": ["range"], "range": [0.2, 0.5]},
    {"setting": "Note", "values": ["held"], "range": [0.5, 1], "extrapolate": true},
    {"setting": "Note", "values": ["closes"], "range": [0.5, 1]},
    {"setting": "Steps", "values": ["moment"], "at": 1.0}]},
  {"$type": "SMNode", "name": "Plain", "exit": "Next",
   "settings": [{"setting": "Steps", "values": ["always"]}]},
  {"$type": "SMNode", "name": "Next", "settings": [{"setting": "Steps", "values": ["next"]}]},
  {"$type": "SMNode", "name": "Choose", "conditions": [
    {"condition": "Never", "then": "Plain"}, {"condition": "Yes", "then": "Low"}, {"condition": "AlsoYes", "then": "High"}]},
  {"$type": "SMNode", "name": "Low"},
  {"$type": "SMNode", "name": "High"},
  {"$type": "SMNode", "name": "Waits", "_maxTime": 0.5, "conditions": [{"condition": "Never", "then": "High"}], "exit": "Low"},
  {"$type": "SMNode", "name": "Stays", "_maxTime": 0.5, "conditions": [{"condition": "Never", "then": "High"}]},
  {"$type": "SMNode", "name": "Gate", "_maxTime": 0.5, "conditions": [{"then": "Nothing"}], "exit": "Nothing"},
  {"$type": "SMConditionsNode", "name": "Nothing", "output": "High"},
  {"$type": "SMNode", "name": "Grouped", "conditions": [{"then": "Both", "range": [0, 1]}]},
  {"$type": "SMConditionsNode", "name": "Both", "conditions": [{"condition": "Yes"}, {"condition": "AlsoYes"}], "output": "Low"},
  {"$type": "SMNode", "name": "Moment", "conditions": [{"condition": "Yes", "at": 0.5, "then": "High"}]},
  {"$type": "SMGoToNode", "name": "Jump", "_node": "High"},
  {"$type": "SMNode", "name": "Twins", "settings": [{"setting": "Note", "range": [0.5, 1]}, {"setting": "Note"}]}
)";

class SMGraphTest : public graph_nodes_test::GraphNodesTest {
 protected:
  // The test types must be registered before the content that names them is loaded. The notes are
  // shared by the whole test program, so those of an earlier test are dropped here.
  void SetUp() override {
    flow_layer_test::RegisterTypes();
    flow_layer_test::notes.clear();
    Start(kContents, kNodes);
  }
};

TEST_F(SMGraphTest, WindowsOpenAndCloseAtTheStepsThatReachThem) {
  // With the clock at 0 when the node starts, the times given to Step are also the node's own
  // times in the notes.
  game.Engine().time.time = 0;
  player->Play();
  EXPECT_EQ(Current(), "Timed");
  // EnterNode reaches every use when the node is entered, whatever its window. No Enter follows,
  // because the earliest window opens at 0.2 * 2 = 0.4 s.
  EXPECT_EQ(Take(), (Lines{"EnterNode range 0.000", "EnterNode held 0.000", "EnterNode closes 0.000", "EnterNode moment 0.000"}));
  Step(0.3f);
  EXPECT_EQ(Take(), (Lines{"BeforeOutside moment 0.300", "AfterOutside moment 0.300"}));
  // (0.2, 0.5) with _maxTime 2 opens at the first step at 0.4 s or later.
  Step(0.4f);
  EXPECT_EQ(Take(), (Lines{"Enter range 0.400", "BeforeOutside moment 0.400", "AfterOutside moment 0.400"}));
  // 0.98 / 2 = 0.49 is still inside 0.2 to 0.5, so no window changes.
  Step(0.98f);
  EXPECT_EQ(Take(), (Lines{"BeforeOutside moment 0.980", "AfterOutside moment 0.980"}));
  // It closes at the first step past 1 s. The moment at 1 s is stepped over: entered, run outside and left at once.
  Step(1.01f);
  // 1.01 / 2 = 0.505 lies past 0.5. The uses are handled one after another in their listed order,
  // so the first range closes before the two that start at 0.5 open. The moment's Exit falls
  // between its two outside hooks.
  EXPECT_EQ(Take(), (Lines{"Exit range 1.010", "Enter held 1.010", "Enter closes 1.010", "Enter moment 1.010",
                           "BeforeOutside moment 1.010", "Exit moment 1.010", "AfterOutside moment 1.010"}));
  // 2.0 / 2 is exactly 1, the end of the closing window, and a window still counts as open at its
  // end.
  Step(2.0f);
  EXPECT_EQ(Take(), (Lines{"BeforeOutside moment 2.000", "AfterOutside moment 2.000"}));
  // Past normalised time 1 only the extrapolated window stays open.
  Step(2.1f);
  EXPECT_EQ(Take(), (Lines{"Exit closes 2.100", "BeforeOutside moment 2.100", "AfterOutside moment 2.100"}));
  // Timed has no conditions and no exit port, so it stays current however far its time runs past
  // _maxTime.
  Step(50.0f);
  EXPECT_EQ(Take(), (Lines{"BeforeOutside moment 50.000", "AfterOutside moment 50.000"}));
  EXPECT_EQ(Current(), "Timed");
}

TEST_F(SMGraphTest, AUseIsEnteredSteppedAndLeftInOrderAndTheNewNodeStepsAtTimeZero) {
  Begin("Plain");
  // A use without a window is entered together with its node, but its step hooks wait for the
  // first step.
  EXPECT_EQ(Take(), (Lines{"EnterNode always 0.000", "Enter always 0.000"}));
  Step(0.5f);
  EXPECT_EQ(Take(), (Lines{"Before always 0.500", "After always 0.500"}));
  // A time of exactly 1 does not yet leave the node; the exit port needs a time past the end.
  Step(1.0f);
  EXPECT_EQ(Take(), (Lines{"Before always 1.000", "After always 1.000"}));
  // Past _maxTime the exit port is taken; the node entered runs its after-settings in the same step, at time 0.
  Step(1.2f);
  // Leaving takes the place of After for the old node: its open use gets Exit and then ExitNode.
  // The new node gets After without a Before, because the before-settings of this step have
  // already run on the old one.
  EXPECT_EQ(Take(), (Lines{"Before always 1.200", "Exit always 1.200", "ExitNode always 1.200", "EnterNode next 0.000",
                           "Enter next 0.000", "After next 0.000"}));
  EXPECT_EQ(Current(), "Next");
  // The 0.2 s by which the step overshot is not carried into the new node.
  EXPECT_FLOAT_EQ(player->currentTime, 0);
}

TEST_F(SMGraphTest, TwoUsesOfOneAssetWithoutValuesKeepTheirOwnMarks) {
  Begin("Twins");
  EXPECT_EQ(Take(), (Lines{"EnterNode Note 0.000", "EnterNode Note 0.000", "Enter Note 0.000"}));
  // The always-open use's mark is not the ranged one's: nothing closes before the range, and only it opens at 0.5.
  Step(0.2f);
  EXPECT_TRUE(Take().empty());
  Step(0.6f);
  EXPECT_EQ(Take(), (Lines{"Enter Note 0.600"}));
  Step(1.1f);
  // Only the ranged use closes past 1. The other has no window to leave and Twins has no exit
  // port, so a single Exit is expected.
  EXPECT_EQ(Take(), (Lines{"Exit Note 1.100"}));
}

// Each row steps a fresh start of its node once. The conditions are tested first and the exit port
// counts only when none holds and the time is past _maxTime: Waits, with _maxTime 0.5, stays at
// 0.5 and leaves at 0.51. Stays has no exit port, so it remains even at 10 s. The column checks
// lists the conditions tested, in order, which also shows the ones skipped.
TEST_F(SMGraphTest, TheNextNodeIsChosenByTheFirstHoldingConditionOrTheExitPort) {
  struct Case {
    const char* start;
    float at;
    const char* then;
    Lines checks;
  } cases[] = {
      // Lower indices win, and the conditions after the winner are not tested.
      {"Choose", 0.1f, "Low", {"check Never 0.100", "check Yes 0.100"}},
      {"Waits", 0.5f, "Waits", {"check Never 0.500"}},
      {"Waits", 0.51f, "Low", {"check Never 0.510"}},
      {"Stays", 10.0f, "Stays", {"check Never 10.000"}},
      // An empty conditions node never holds; reached through the exit port it passes straight to its output.
      {"Gate", 0.4f, "Gate", {}},
      {"Gate", 0.6f, "High", {}},
      {"Grouped", 0.2f, "Low", {"check Yes 0.200", "check AlsoYes 0.200"}},
      {"Jump", 0.0f, "High", {}},
  };
  for (const Case& c : cases) {
    Begin(c.start);
    // Drops the notes of entering the node, so that the comparison below sees those of the single
    // step alone.
    Take();
    Step(c.at);
    EXPECT_EQ(Current(), c.then) << c.start << " at " << c.at;
    EXPECT_EQ(Take(), c.checks) << c.start << " at " << c.at;
  }
}

TEST_F(SMGraphTest, AConditionWithAMomentWindowIsRefusedAtEveryTest) {
  Begin("Moment");
  Step(0.5f);
  Step(0.6f);
  EXPECT_EQ(Current(), "Moment");
  int refusals = 0;
  // Counts the refusals instead of looking for one, since each of the two steps must report its
  // own. Yes would hold and write a line if it were tested, so the empty notes below show that it
  // was refused before its test.
  for (const auto& line : game.Lines()) refusals += line.text.find("ABSOLUTE or RELATIVE not allowed") != std::string::npos;
  EXPECT_EQ(refusals, 2);
  EXPECT_TRUE(Take().empty());
}

// Every faulty graph needs its own load, so this test does without the fixture. The expected line
// number is that of the offending field, not of the node's opening brace, which is why each node
// is split over two lines.
TEST(SMGraphLoading, ANodeWithoutTimeOrAConnectionToNothingIsRefusedWithFileAndLine) {
  flow_layer_test::RegisterTypes();
  struct Case {
    const char* node;
    const char* message;
  } cases[] = {
      {R"({"$type": "SMNode", "name": "A",
          "_maxTime": 0})",
       "story.json:3: the _maxTime of node \"A\" must be greater than 0"},
      {R"({"$type": "SMNode", "name": "A", "conditions": [{"condition": "Yes",
          "then": "B"}]})",
       "story.json:3: no node is named \"B\" in this graph"},
      {R"({"$type": "SMNode", "name": "A",
          "exit": "B"})",
       "story.json:3: no node is named \"B\" in this graph"},
      {R"({"$type": "SMNode", "name": "A", "settings": [{"setting": "Note",
          "range": [0, 1], "at": 2}]})",
       "story.json:3: a use has one window"},
  };
  for (const Case& c : cases) {
    testing_support::TestGame game;
    // Yes and Note are defined here, so the cases that use them fail for their connection or
    // window and not for an unknown asset.
    game.Write("assets/contents.json", kContents);
    game.Write("assets/story.json",
               std::string("[{\"$type\": \"SMGraph\", \"$name\": \"Story\", \"nodes\": [\n") + c.node + "]}]");
    try {
      game.Start();
      // Reached only if the load succeeds. Only ContentError is caught, so another kind of
      // exception fails the test as well.
      ADD_FAILURE() << "loaded: " << c.node;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
