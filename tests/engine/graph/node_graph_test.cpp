/*
 * Tests that node graphs written in compact JSON become linked nodes, and that broken graphs are
 * refused with file and line. Step supplies a node type with a plain output, one output per list
 * entry and a plain reference to another node. The first test loads a valid story with a scene
 * that refers to one of its nodes; the second puts faulty nodes into a graph and compares the
 * error. Types are registered in SetUp, before a game reads content.
 */
#include "engine/graph/node_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/graph/register_graph_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;

// Describes only the label: the "then" beside it in JSON is not a field but a connection, which
// Step::ListPorts announces.
struct Choice {
  static void Describe(TypeBuilder<Choice>& type) { type.Field("label", &Choice::label); }
  std::string label;
};

// A node with a plain input, a plain output, one output per choice and a reference to another node.
class Step : public Node {
 public:
  static void Describe(TypeBuilder<Step>& type) {
    type.Base<Node>().Field("seconds", &Step::seconds).Field("choices", &Step::choices).Field("fallback", &Step::fallback);
  }
  // The number of outputs depends on `choices`, so the ports can only be declared after that field
  // has been read. Three choices give "choices 0", "choices 1" and "choices 2".
  void DeclarePorts() override {
    AddInput("enter");
    AddOutput("next");
    for (std::size_t i = 0; i < choices.size(); ++i) AddOutput("choices " + std::to_string(i));
  }
  // Says that "then" inside an entry of "choices" connects that entry's output: the one in the
  // second entry belongs to port "choices 1".
  std::vector<ListPort> ListPorts() const override { return {{"choices", "then"}}; }
  void OnRead(ReadContext& context, const ContentValue& at) override {
    // Fail reports the place of the value passed in, here the node itself. So the error names the
    // line where the node opens, even if "seconds" stands on a later one.
    if (seconds < 0) context.Fail(at, "negative seconds");
  }
  // Notes whether the node already belongs to its graph when Init runs.
  void Init() override { initialised = graph() != nullptr; }

  float seconds = 0;
  std::vector<Choice> choices;
  Ref<Step> fallback;
  bool initialised = false;
};

class Holder : public Component {
 public:
  static void Describe(TypeBuilder<Holder>& type) { type.Base<Component>().Field("start", &Holder::start); }
  Ref<Step> start;
};

// SetUp does not start the game, because each test has to write its files first.
class NodeGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGraphTypes();
    Register<Step>("Test.Step");
    Register<Holder>("Test.Holder");
  }
  testing_support::TestGame game;
};

// Shows both ways to write a connection: a node's name alone, or an object that names node and
// port. The choice "stay" has no "then", so its output must stay unconnected.
constexpr const char* kStory = R"([{"$type": "NodeGraph", "$name": "Story", "nodes": [
  {"$type": "Step", "name": "Wake", "seconds": 2, "next": "Walk",
   "choices": [{"label": "left", "then": "Walk"}, {"label": "right", "then": {"node": "Rest", "port": "enter"}}, {"label": "stay"}]},
  {"$type": "Step", "name": "Walk", "fallback": "Wake"},
  {"$type": "Step", "name": "Rest"}
]}])";

TEST_F(NodeGraphTest, NodesPortsAndConnectionsReadFromTheCompactForm) {
  game.Write("assets/story.json", kStory);
  game.Write("scenes/main.json",
             R"({"objects": [{"name": "Reader", "components": [{"$type": "Holder", "start": "Story/Rest"}]}]})");
  game.Start();
  game.Load("main");
  auto* graph = game.Asset<NodeGraph>("Story");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->Nodes().size(), 3u);
  // The start node is Wake, the first in the list. The static_casts are unchecked and rely on the
  // story containing only Step nodes.
  auto* wake = static_cast<Step*>(graph->StartNode().Get());
  auto* walk = static_cast<Step*>(graph->FindNode("Walk").Get());
  auto* rest = static_cast<Step*>(graph->FindNode("Rest").Get());
  EXPECT_EQ(wake->Name(), "Wake");
  EXPECT_EQ(wake->seconds, 2);
  ASSERT_EQ(wake->choices.size(), 3u);
  EXPECT_EQ(wake->choices[1].label, "right");
  EXPECT_EQ(wake->GetOutputPort("next")->ConnectedNode().Get(), walk);
  EXPECT_EQ(wake->GetOutputPort("choices 0")->ConnectedNode().Get(), walk);
  EXPECT_EQ(wake->GetOutputPort("choices 1")->Connections().front().port, "enter");
  EXPECT_EQ(wake->GetOutputPort("choices 1")->ConnectedNode().Get(), rest);
  EXPECT_FALSE(wake->GetOutputPort("choices 2")->IsConnected());
  // Both ends know the connection.
  EXPECT_EQ(walk->GetInputPort("enter")->Connections().size(), 2u);
  EXPECT_EQ(walk->fallback.Get(), wake);
  EXPECT_EQ(wake->DebugName(), "Story/Wake");
  EXPECT_TRUE(wake->initialised && walk->initialised && rest->initialised);
  // The scene wrote "Story/Rest", graph name and node name joined by a slash, in the same form as
  // DebugName.
  EXPECT_EQ(game.Find<Holder>("Reader")->start.Get(), rest);
}

TEST_F(NodeGraphTest, TheLoaderRefusesBrokenGraphsWithFileAndLine) {
  struct Case {
    const char* nodes;
    const char* message;
  } cases[] = {
      {R"({"$type": "Step", "name": "A",
          "next": "Nowhere"})",
       "story.json:3: no node is named \"Nowhere\" in this graph"},
      {R"({"$type": "Step", "name": "A", "choices": [{"label": "x",
          "then": "Gone"}]})",
       "story.json:3: no node is named \"Gone\" in this graph"},
      {R"({"$type": "Step", "name": "A",
          "secnds": "A"})",
       "story.json:3: Test.Step has no field or output port \"secnds\""},
      {R"({"$type": "Step", "name": "A",
          "seconds": -1})",
       "story.json:2: negative seconds"},
      {R"({"$type": "Step", "name": "A"}, {"$type": "Step",
          "name": "A"})",
       "story.json:3: a second node is named \"A\""},
      {R"({"$type": "Step", "name": "A",
          "fallback": "B"})",
       "story.json:3: no node is named \"B\""},
      {R"({"$type": "NodeGraph", "name": "A"})", "story.json:2: Engine.Graph.NodeGraph is not a node type"},
  };
  for (const Case& c : cases) {
    // Each case gets its own game, since a failed Start leaves that game unusable for the next.
    testing_support::TestGame broken;
    broken.Write("assets/story.json",
                 std::string("[{\"$type\": \"NodeGraph\", \"$name\": \"Story\", \"nodes\": [\n") + c.nodes + "]}]");
    try {
      broken.Start();
      // Unlike FAIL, this does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.nodes;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
