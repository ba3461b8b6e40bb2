// Broken clips and controllers stop the load with file and line.

#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"
#include "engine/core/errors.h"
#include "engine/scene/callback_list.h"

namespace animation_testing {
namespace {

struct Broken {
  const char* what;
  const char* assets;  ///< the faulty value is on line 3
  const char* message;
};

constexpr Broken kBroken[] = {
    {"unknown field", R"([{"$type": "AnimationClip", "$name": "C",
      "curves": [{"component": "AnimProbe",
                  "field": "alpah", "keys": [[0, 1]]}]}])",
     "unknown field \"alpah\" in Test.Animation.AnimProbe"},
    {"a field of the wrong type", R"([{"$type": "AnimationClip", "$name": "C",
      "curves": [{"component": "AnimProbe",
                  "fields": ["alpha", "label"], "keys": [[0, 1]]}]}])",
     "only float, int, bool, vector and colour fields can be animated"},
    {"a vector without its element", R"([{"$type": "AnimationClip", "$name": "C",
      "curves": [{"component": "AnimProbe",
                  "field": "offset", "keys": [[0, 1]]}]}])",
     "needs an element of the vector"},
    {"an element of a number", R"([{"$type": "AnimationClip", "$name": "C",
      "curves": [{"path": "A",
                  "field": "rotation.w", "keys": [[0, 1]]}]}])",
     "needs an element: rotation.x, .y or .z"},
    {"a quaternion's fifth element", R"([{"$type": "AnimationClip", "$name": "C",
      "curves": [{"path": "A",
                  "field": "localRotation.v", "keys": [[0, 1]]}]}])",
     "needs an element of the quaternion"},
    {"an unknown state in a transition", R"([{"$type": "AnimatorController", "$name": "C", "parameters": {"Go": "trigger"},
      "layers": [{"states": {"A": {}, "B": {}}, "transitions": [
        {"from": "A", "to": "Nowhere", "when": "Go"}]}]}])",
     "no state \"Nowhere\" in the layer"},
    {"an unknown parameter", R"([{"$type": "AnimatorController", "$name": "C", "parameters": {"Go": "trigger"},
      "layers": [{"states": {"A": {}, "B": {}}, "transitions": [
        {"from": "A", "to": "B", "when": ["Go", "Stop"]}]}]}])",
     "no parameter \"Stop\""},
    {"a condition that does not fit its parameter", R"([{"$type": "AnimatorController", "$name": "C", "layers": [
      {"states": {"A": {}, "B": {}}, "transitions": [{"from": "A", "to": "B", "when": "speed > 1"},
        {"from": "B", "to": "A", "when": "speed == 1"}]}],
      "parameters": {"speed": "float"}}])",
     "does not fit its type, float"},
    {"a transition that would always be taken", R"([{"$type": "AnimatorController", "$name": "C", "layers": [
      {"states": {"A": {}, "B": {}}, "transitions": [
        {"from": "A", "to": "B"}]}]}])",
     "needs a condition"},
    {"an unknown clip", R"([{"$type": "AnimatorController", "$name": "C", "layers": [
      {"states": {"A": {},
                  "B": {"clip": "Missing"}}}]}])",
     "no asset is named \"Missing\""},
};

TEST(AnimationContent, BrokenClipsAndControllersNameFileAndLine) {
  // The types must be known before a game starts, since the content refers to them by "$type" and
  // by component name.
  engine::RegisterEngineTypes();
  engine::Register<AnimProbe>("Test.Animation.AnimProbe");
  for (const Broken& broken : kBroken) {
    SCOPED_TRACE(broken.what);
    // A fresh game for each entry, so the only broken file it can meet is the one written here.
    testing_support::TestGame game;
    game.Write("assets/broken.json", broken.assets);
    try {
      game.Start();
      // Reached only when the start did not throw. The failure is not fatal, so the remaining
      // entries still run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.Line(), 3) << error.what();
      EXPECT_NE(error.File().find("broken.json"), std::string::npos) << error.what();
      // The table holds a part of the message, so the text around it may change freely.
      EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
    }
  }
}

// Stands in for a button: describing the list as the field "onTap" lets a scene file fill it with
// calls, which the test then invokes by hand.
class AnimTapper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnimTapper>& type) {
    type.Base<engine::Component>().Field("onTap", &AnimTapper::onTap);
  }
  engine::CallbackList<> onTap;
};

TEST(AnimationContent, CallbackListsSetTriggersByName) {
  engine::RegisterEngineTypes();
  engine::Register<AnimTapper>("Test.Animation.AnimTapper");
  testing_support::TestGame game;
  // The trigger "Go" is the only way from A to B, so ending in B proves that the call arrived with
  // its argument.
  game.Write("assets/a.json", R"([{"$type": "AnimatorController", "$name": "C", "parameters": {"Go": "trigger"},
    "layers": [{"states": {"A": {}, "B": {}}, "transitions": [{"from": "A", "to": "B", "when": "Go"}]}]}])");
  // The target names an object, not a component. "SetTrigger" has to be found on the Animator
  // beside the AnimTapper, as AnimTapper describes no methods itself.
  game.Write("scenes/start.json", R"({"objects": [{"name": "Button", "components": [
    {"$type": "AnimTapper", "onTap": [{"target": "Button", "method": "SetTrigger", "arg": "Go"}]},
    {"$type": "Animator", "controller": "C"}]}]})");
  game.Start();
  game.Load("start");
  game.Find<AnimTapper>("Button")->onTap.Invoke();
  // Gives the animator a frame to take the transition before its state is read.
  game.Frame();
  EXPECT_EQ(game.Find<engine::Animator>("Button")->GetCurrentAnimatorStateInfo(0).name, "B");
}

}  // namespace
}  // namespace animation_testing
