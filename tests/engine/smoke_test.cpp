/*
 * Takes small content files through loading and a few frames, using an asset that counts and a
 * component that logs its hooks. On each frame the component invokes its callback list, which the
 * scene binds by name to a method of the asset, so the asset's total shows that names, references
 * and callbacks were joined up. The second test loads a bad value and checks the line and message
 * of the error.
 */
#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/engine.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Counter : public Asset {
 public:
  static void Describe(TypeBuilder<Counter>& type) {
    type.Base<Asset>().Field("step", &Counter::step).Method("Bump", &Counter::Bump);
  }
  void OnEnabled() override { value = 0; }
  void Bump() { value += step; }
  int step = 1;
  // Starts at -1 so that a missed OnEnabled shows: three bumps of 2 would then end at 5, not 6.
  int value = -1;
};

class Probe : public Component {
 public:
  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<Component>().Field("counter", &Probe::counter).Field("other", &Probe::other).Field("onFrame", &Probe::onFrame);
  }
  Ref<Counter> counter;
  Ref<Probe> other;
  CallbackList<> onFrame;
  int frames = 0;
  std::vector<std::string> hooks;

 protected:
  void OnWake() override { hooks.push_back("wake"); }
  void OnEnabled() override { hooks.push_back("enabled"); }
  void OnFirstFrame() override { hooks.push_back("first"); }
  void OnFrame() override {
    // Frames are counted but not logged in hooks, so "first" stays the last entry after several
    // frames.
    ++frames;
    onFrame.Invoke();
  }
};

TEST(EngineSmoke, LoadsAssetsScenesReferencesAndCallbacks) {
  Register<Counter>("Test.Counter");
  Register<Probe>("Test.Probe");
  testing_support::TestGame game;
  game.Write("assets/a.json", R"([{"$type": "Counter", "$name": "Hits", "step": 2}])");
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Probe", "counter": "Hits", "other": "B/C",
                                  "onFrame": [{"asset": "Hits", "method": "Bump"}]}]},
    {"name": "B", "children": [{"name": "C", "components": [{"$type": "Probe"}]}]}
  ]})");
  game.Start();
  game.Load("start");
  Probe* a = game.Find<Probe>("A");
  ASSERT_NE(a, nullptr);
  // B/C stands after A in the scene file, so this reference can only be bound once the later
  // objects exist.
  EXPECT_EQ(a->other.Get(), game.Find<Probe>("B/C"));
  EXPECT_EQ(a->hooks, (std::vector<std::string>{"wake", "enabled"}));
  game.Frame(3);
  EXPECT_EQ(a->frames, 3);
  EXPECT_EQ(a->hooks.back(), "first");
  EXPECT_EQ(game.Asset<Counter>("Hits")->value, 6);
}

TEST(EngineSmoke, ReportsFileAndLineOfBrokenContent) {
  Register<Counter>("Test.Counter");
  testing_support::TestGame game;
  game.Write("assets/a.json", "[\n{\"$type\": \"Counter\", \"$name\": \"Hits\",\n \"step\": 1.7}]");
  try {
    game.Start();
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.Line(), 3);
    EXPECT_NE(std::string(error.what()).find("expected an integer, found 1.7"), std::string::npos) << error.what();
  }
}

}  // namespace
