#pragma once
// What the tests of graph conditions and settings share: a game with the given assets and one entity whose graph
// player is stepped by hand, and a recorder of an event's raises.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_graph.h"
#include "game/flow/graph/sm_player.h"
#include "game/foundation/events/game_event.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace graph_nodes_test {

/// Records every raise of one event while it is registered.
template <class... A>
class Recorder : public nelva::IGameEventRegisterT<A...> {
 public:
  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override { calls.emplace_back(args...); }
  std::vector<std::tuple<A...>> calls;
};

class GraphNodesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  /// `assets` is a list of asset objects; `nodes` the nodes of the graph "Story".
  void Start(const std::string& assets, const std::string& nodes, const std::string& sceneObjects = "") {
    game.Write("assets/contents.json", assets);
    game.Write("assets/story.json", R"([{"$type": "SMGraph", "$name": "Story", "nodes": [)" + nodes + "]}]");
    game.Write("scenes/main.json", R"({"objects": [{"name": "Entity", "components": [
      {"$type": "SMEntityDataSave", "_actionGraph": "Story"},
      {"$type": "SMPlayer", "_cdata": "Entity", "_playType": "MANUAL"}]})" +
                                       (sceneObjects.empty() ? "" : ", " + sceneObjects) + "]}");
    game.Start();
    game.Load("main");
    player = game.Find<nelva::SMPlayer>("Entity");
    data = game.Find<nelva::SMEntityDataSave>("Entity");
  }
  /// Plays from `node`, at game time 0.
  void Begin(const char* node) {
    game.Engine().time.time = 0;
    data->currentNode(Node(node));
    player->Play();
  }
  /// Jumps to `node` as a graph would move there, at game time 0.
  void Visit(const char* node) {
    game.Engine().time.time = 0;
    player->SetNode(Node(node));
  }
  /// One step at `time` seconds of real and stepped time since the node began.
  void Step(float time) {
    game.Engine().time.time = time;
    player->currentTime = player->targetTime = time;
    player->ExecuteStep();
  }
  std::string Current() const { return data->currentNode() ? data->currentNode()->Name() : "none"; }
  engine::Ref<nelva::SMNodeBase> Node(const char* name) {
    return game.Asset<nelva::SMGraph>("Story")->FindNode(name).As<nelva::SMNodeBase>();
  }
  template <class T>
  T* Asset(const char* name) {
    return game.Asset<T>(name);
  }

  testing_support::TestGame game;
  nelva::SMPlayer* player = nullptr;
  nelva::SMEntityDataSave* data = nullptr;
};

}  // namespace graph_nodes_test
