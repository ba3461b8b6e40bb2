// The graph player's stepping: fixed increments, a move inside them, the kinds it never steps, and jumps.

#include "game/flow/graph/sm_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow_layer_support.h"
#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_graph.h"
#include "support/test_game.h"

namespace {

using flow_layer_test::Take;
using Lines = std::vector<std::string>;

// The _maxTime of 100 keeps both nodes from ending by time, so only the condition Second can cause
// a move. It does not hold unless a test sets it up to.
constexpr const char* kAssets = R"([
  {"$type": "Test.NoteSetting", "$name": "Steps", "steps": true},
  {"$type": "Test.NoteCondition", "$name": "Second"},
  {"$type": "SMGraph", "$name": "Story", "nodes": [
    {"$type": "SMNode", "name": "First", "_maxTime": 100,
     "settings": [{"setting": "Steps", "values": ["first"]}], "conditions": [{"condition": "Second", "then": "Then"}]},
    {"$type": "SMNode", "name": "Then", "_maxTime": 100, "settings": [{"setting": "Steps", "values": ["then"]}]}]}
])";

/// One game with one entity whose graph player has the given fields.
struct EntityRun {
  // The fields are pasted as raw JSON behind _cdata, so a non-empty text must begin with a comma.
  // The pointers player and data are null until this has run.
  void Start(const std::string& playerFields) {
    flow_layer_test::RegisterTypes();
    flow_layer_test::notes.clear();
    game.Write("assets/story.json", kAssets);
    game.Write("scenes/main.json", R"({"objects": [{"name": "Entity", "components": [
      {"$type": "SMEntityDataSave", "_actionGraph": "Story"},
      {"$type": "SMPlayer", "_cdata": "Entity")" +
                                       playerFields + "}]}]}");
    game.Start();
    game.Load("main");
    player = game.Find<nelva::SMPlayer>("Entity");
    data = game.Find<nelva::SMEntityDataSave>("Entity");
  }
  void PlayAtZero() {
    // The clock is set before Play so that the node starts at time 0 and the notes show plain
    // engine times. Take then drops the notes of entering.
    game.Engine().time.time = 0;
    player->Play();
    Take();
  }
  /// The stepped times of the after-settings since the last call.
  Lines AfterSteps() {
    Lines steps;
    for (const std::string& line : Take()) {
      // The space in the prefix keeps AfterOutside lines out. The six characters of the prefix are
      // cut, so "After first 0.015" becomes "first 0.015". Take empties the notes, so the other
      // lines are gone after this call too.
      if (line.starts_with("After ")) steps.push_back(line.substr(6));
    }
    return steps;
  }

  testing_support::TestGame game;
  nelva::SMPlayer* player = nullptr;
  nelva::SMEntityDataSave* data = nullptr;
};

// The fixture is itself one EntityRun. The tests with a table leave it unstarted and build a new
// run for each case instead.
class SMPlayerTest : public ::testing::Test, protected EntityRun {};

TEST_F(SMPlayerTest, FixedIncrementsStepUpToNowThenOnceAtNow) {
  // The worked example, through the engine's own frame: a UPD_DET player 0.05 s after its node started.
  Start(R"(, "_playType": "UPD_DET")");
  PlayAtZero();
  game.Engine().Frame(0.05);
  // Three whole increments of 0.015 s fit into 0.05 s, and the remaining 0.005 s gets a step of
  // its own at the exact time.
  EXPECT_EQ(AfterSteps(), (Lines{"first 0.015", "first 0.030", "first 0.045", "first 0.050"}));
  EXPECT_FLOAT_EQ(player->lastTime, 0.05f);
  // A gap of exactly one increment is a single step at the time reached.
  player->lastTime = 0.5f;
  // The increment from 0.5 lands on 0.75, which is also the time reached, and must not be stepped
  // twice. Quarters are exact in binary, so rounding cannot blur the comparison.
  game.Engine().time.time = 0.75;
  player->ExecuteDeterministicSteps(0.25f);
  EXPECT_EQ(AfterSteps(), (Lines{"first 0.750"}));
}

TEST_F(SMPlayerTest, AMoveEndsTheIncrementsAndTheNewNodeStepsAtTimeZero) {
  Start(R"(, "_playType": "MANUAL_DET")");
  PlayAtZero();
  // Four planned sub-steps (0.25 .. 1); the condition holds at its second test.
  game.Asset<flow_layer_test::NoteCondition>("Second")->holdsAtCheck = 2;
  game.Engine().time.time = 1.0;
  player->ExecuteDeterministicSteps(0.25f);
  // First gets no after-step at 0.5, since the move happens before it and the new node takes its
  // place at 0.
  EXPECT_EQ(AfterSteps(), (Lines{"first 0.250", "then 0.000"}));
  EXPECT_EQ(data->currentNode()->Name(), "Then");
  // The last time belongs to the new node, so it restarts at 0 instead of keeping the 1.0 s of the
  // clock.
  EXPECT_FLOAT_EQ(player->lastTime, 0);
}

TEST_F(SMPlayerTest, OnlyAPlayedPlayerOfAFrameOrPhysicsKindIsStepped) {
  struct Case {
    const char* fields;
    bool play;
    bool stepped;
  } cases[] = {
      {R"(, "_playType": "UPD")", true, true},
      {R"(, "_playType": "UPD_DET")", true, true},
      {R"(, "_playType": "FIXEDUPD")", true, true},
      {R"(, "_playType": "FIXEDUPD_DET")", true, true},
      {R"(, "_playType": "MANUAL")", true, false},
      {R"(, "_playType": "MANUAL_DET")", true, false},
      // Never played: its kind is still the default FIXEDUPD, but it is not stepped.
      {R"(, "_playType": "UPD")", false, false},
  };
  for (const Case& c : cases) {
    EntityRun run;
    run.Start(c.fields);
    if (c.play) run.player->Play();
    // Removes what Play itself wrote, so only stepping by the frames can fill the result.
    Take();
    run.game.Frame(3);
    EXPECT_EQ(!run.AfterSteps().empty(), c.stepped) << c.fields << (c.play ? " played" : "");
  }
}

TEST_F(SMPlayerTest, APlayerWithoutAGraphStateOrANodeRefusesToPlayAndIsNeverStepped) {
  struct Case {
    bool noData;
    const char* error;
  } cases[] = {
      {true, "Entity (SMPlayer) cannot play: its _cdata is not a graph state"},
      {false, "Entity (SMPlayer) cannot play: its data has no current node"},
  };
  for (const Case& c : cases) {
    EntityRun run;
    run.Start(R"(, "_playType": "UPD")");
    if (c.noData) {
      run.player->_cdata = nullptr;
    } else {
      // The data takes First as its current node from the graph without a test choosing it, so
      // both fields are cleared to leave it with none.
      run.data->_actionGraph = nullptr;
      run.data->_currentNode = nullptr;
    }
    run.player->Play();
    // The refusal must leave the player unplayed, which is what keeps the following frames from
    // stepping it.
    EXPECT_FALSE(run.player->_playing) << c.error;
    EXPECT_TRUE(run.game.Logged(c.error, engine::LogLevel::Error)) << c.error;
    run.game.Frame(3);
    EXPECT_TRUE(run.AfterSteps().empty()) << c.error;
  }
}

TEST_F(SMPlayerTest, AutoPlayPlaysWhenEnabledAndAJumpToNothingIsRefused) {
  Start(R"(, "_playType": "UPD", "_autoPlay": true)");
  // Loading the scene is enough here, as the test never calls Play. The current kind has also
  // changed from its default to the authored one.
  EXPECT_TRUE(player->_playing);
  EXPECT_EQ(player->currentPlayType, nelva::SMPlayType::UPD);
  player->SetNode(nullptr);
  EXPECT_TRUE(game.Logged("Tried to change to null node", engine::LogLevel::Error));
  // The refused jump leaves the current node as it was.
  EXPECT_EQ(data->currentNode()->Name(), "First");
  // Calling ExecuteStep directly throws even on a playing player; ExecuteDeterministicSteps is the
  // call the other tests step by hand with.
  EXPECT_THROW(player->ExecuteStep(1.0f), engine::NotImplementedError);
}

}  // namespace
