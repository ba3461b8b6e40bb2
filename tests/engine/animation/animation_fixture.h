#pragma once
// A popup-like object with an animator, for the animation tests: "Popup" carries the animator and an
// AnimProbe, "Popup/Frame/Inner" another AnimProbe, "Popup/Hidden" starts inactive. The test gives the assets.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/scene/register_engine_types.h"
#include "support/test_game.h"

namespace animation_testing {

/// Fields of each kind that clips may write, and methods that events may call.
class AnimProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnimProbe>& type) {
    type.Base<engine::Component>()
        .Field("alpha", &AnimProbe::alpha)
        .Field("visible", &AnimProbe::visible)
        .Field("count", &AnimProbe::count)
        .Field("offset", &AnimProbe::offset)
        .Field("tint", &AnimProbe::tint)
        .Field("label", &AnimProbe::label)
        .Method("TweenStarted", &AnimProbe::TweenStarted)
        .Method("TweenEnded", &AnimProbe::TweenEnded)
        .Method("Mark", &AnimProbe::Mark)
        .Method("Step", &AnimProbe::Step);
  }
  void TweenStarted() { calls.push_back("started"); }
  void TweenEnded() {
    calls.push_back("ended");
    if (onEnded) onEnded();
  }
  void Mark(std::string text) {
    if (text == "throw") throw std::runtime_error("a handler failed");
    calls.push_back(text);
  }
  void Step(int number) { calls.push_back(std::to_string(number)); }

  float alpha = -1;
  bool visible = false;
  int count = 0;
  engine::Vector3 offset{0};
  engine::Color tint{1};
  std::string label;
  std::vector<std::string> calls;
  std::function<void()> onEnded;  ///< what a window does when its transition ends
};

/// Has a method no other component of the object has; added after the animator started.
class Latecomer : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Latecomer>& type) {
    type.Base<engine::Component>().Method("Arrive", &Latecomer::Arrive);
  }
  void Arrive() { ++arrivals; }
  int arrivals = 0;
};

class AnimationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineTypes();
    engine::Register<AnimProbe>("Test.Animation.AnimProbe");
    engine::Register<Latecomer>("Test.Animation.Latecomer");
  }

  /// Starts the engine on these assets and loads the popup scene.
  void Start(std::string_view assets) {
    game.Write("assets/animation.json", assets);
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Popup", "components": [{"$type": "Animator", "controller": "Controller"}, {"$type": "AnimProbe"}],
       "children": [{"name": "Frame", "children": [{"name": "Inner", "components": [{"$type": "AnimProbe"}]}]},
                    {"name": "Hidden", "active": false}]}]})");
    game.Start();
    game.Load("start");
    animator = game.Find<engine::Animator>("Popup");
    probe = game.Find<AnimProbe>("Popup");
    inner = game.Find<AnimProbe>("Popup/Frame/Inner");
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(inner, nullptr);
  }

  std::string State(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }

  testing_support::TestGame game;
  engine::Animator* animator = nullptr;
  AnimProbe* probe = nullptr;
  AnimProbe* inner = nullptr;
};

}  // namespace animation_testing
