// Stepping a graph and evaluating a built timeline allocate nothing.

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "flow_layer_support.h"
#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_player.h"
#include "game/flow/timeline/timeline_player_controller.h"
#include "support/test_game.h"

namespace {

// Node Long uses one setting in three ways: with no window, within a window and at a single
// moment, so that stepping it meets each kind. The timeline sets two short event clips beside a
// wait clip that ends at 0.5.
constexpr const char* kAssets = R"([
  {"$type": "StateSettingAsset", "$name": "Quiet"},
  {"$type": "ConditionsAsset", "$name": "Never"},
  {"$type": "GameEvent", "$name": "Go"}, {"$type": "TimelineAssetGameEvent", "$name": "Announce"},
  {"$type": "SMGraph", "$name": "Story", "nodes": [
    {"$type": "SMNode", "name": "Long", "_maxTime": 2, "exit": "Next",
     "settings": [{"setting": "Quiet", "values": ["always"]}, {"setting": "Quiet", "values": ["later"], "range": [0.05, 0.5]},
                  {"setting": "Quiet", "values": ["moment"], "at": 0.3}],
     "conditions": [{"condition": "Never", "then": "Next", "range": [0, 1]}]},
    {"$type": "SMNode", "name": "Next", "settings": [{"setting": "Quiet", "values": ["next"], "range": [0, 0.5]}]}]},
  {"$type": "TimelineAsset", "$name": "Busy", "tracks": [
    {"$type": "TimelineAssetTrack", "clips": [{"start": 0.1, "end": 0.2, "template": {"timeline": "Busy", "GameEvent": "Announce"}},
                                              {"start": 0.3, "end": 0.4, "template": {"timeline": "Busy", "GameEvent": "Announce"}}]},
    {"$type": "WaitEventTimelineTrack", "clips": [{"start": 0, "end": 0.5, "gameEvent": {"_Event": "Go"}}]}]}
])";

TEST(Allocation, SteppingAGraphAndEvaluatingATimelineAllocateNothing) {
  flow_layer_test::RegisterTypes();
  testing_support::TestGame game;
  game.Write("assets/story.json", kAssets);
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "Entity", "components": [{"$type": "SMEntityDataSave", "_actionGraph": "Story"},
                                      {"$type": "SMPlayer", "_cdata": "Entity", "_playType": "MANUAL_DET"}]},
    {"name": "Stage", "components": [{"$type": "TimelinePlayer", "playableAsset": "Busy"},
                                     {"$type": "TimelinePlayerController", "timelinePlayer": "Stage"}]}]})");
  game.Start();
  game.Load("main");
  engine::Engine& engine = game.Engine();

  auto* graph = game.Find<nelva::SMPlayer>("Entity");
  // The clock is set by hand and no frame is run after Play, so the graph moves only in the
  // explicit step calls.
  engine.time.time = 0;
  graph->Play();
  engine.time.time = 0.02;
  // This first call stays outside the count, so anything allocated while the graph gets going does
  // not fail the test.
  graph->ExecuteDeterministicSteps(0.015f);
  // Windows open and close, a moment is stepped over, and the graph moves on at 2 s, while sub-steps run.
  EXPECT_EQ(AllocationsOf([&] {
              for (int frame = 1; frame <= 60; ++frame) {
                // Runs from 0.07 to 3.02, past the 2 s of Long. A frame of 0.05 is 3.33 sub-steps
                // of 0.015, so frames often end between two sub-steps.
                engine.time.time = 0.02 + frame * 0.05;
                graph->ExecuteDeterministicSteps(0.015f);
              }
            }),
            0);
  // A graph that never stepped would also count 0; this shows that the loop really went through
  // the change of node.
  EXPECT_EQ(game.Find<nelva::SMEntityDataSave>("Entity")->currentNode()->Name(), "Next");

  auto* player = game.Find<engine::TimelinePlayer>("Stage");
  nelva::TimelinePlayerController::Start(player);  // builds, and enters the wait clip (which subscribes and logs)
  EXPECT_EQ(AllocationsOf([&] {
              // Clips are entered and left, an event is raised, and the wait clip holds at its end.
              for (int step = 1; step <= 80; ++step) {
                // Goes up to 0.80, past the event clips, which end at 0.2 and 0.4, and past the
                // end of the wait clip at 0.5.
                player->SetTime(step * 0.01);
                player->Evaluate();
              }
            }),
            0);
  // The test never raises Go itself, so the wait clip is expected to hold the controller; this
  // also shows that the counted loop reached the clip.
  EXPECT_TRUE(game.Find<nelva::TimelinePlayerController>("Stage")->IsPaused());
}

}  // namespace
