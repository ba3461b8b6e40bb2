/*
 * Tests two parts of describing a type: picking one of several methods that share a name, and
 * reading scene and load mode fields from content. Switch has three versions of Flip, and each
 * leaves a different mark in its calls list, so the list shows which one an invocation reached.
 * The second test loads a Switch through a game, once with valid content and once with a scene
 * number that must be refused.
 */
#include "engine/content/describe.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_serializer.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Switch : public Asset {
 public:
  static void Describe(TypeBuilder<Switch>& type) {
    type.Base<Asset>()
        .Field("scene", &Switch::scene)
        .Field("mode", &Switch::mode)
        .Method("Flip", Overload<>(&Switch::Flip))
        .Method("FlipTo", Overload<int>(&Switch::Flip));
  }
  void Flip() { calls.push_back(-1); }
  void Flip(int value) { calls.push_back(value); }
  // Left out of Describe, which is why the type lists two methods and not three.
  void Flip(int value, bool) { calls.push_back(value * 100); }

  // Starts as a non-empty scene, so reading null has to clear it to pass; an untouched field would
  // fail.
  Scene scene{7};
  LoadSceneMode mode = LoadSceneMode::Single;
  std::vector<int> calls;
};

TEST(Describe, OverloadPicksTheMethodWithExactlyTheGivenParameters) {
  const TypeInfo& type = TypeOf<Switch>();
  ASSERT_EQ(type.methods.size(), 2u);
  EXPECT_TRUE(type.methods[0].parameters.empty());
  ASSERT_EQ(type.methods[1].parameters.size(), 1u);
  EXPECT_EQ(*type.methods[1].parameters[0], typeid(int));
  Switch target;
  const int five = 5;
  // invoke takes an array with one pointer per parameter, each to the argument's value; a method
  // without parameters gets nullptr.
  const void* arguments[] = {&five};
  type.methods[0].invoke(&target, type.methods[0], nullptr);
  type.methods[1].invoke(&target, type.methods[1], arguments);
  EXPECT_EQ(target.calls, (std::vector<int>{-1, 5}));
  // constexpr makes the compiler itself prove that the choice between the overloads needs no run
  // time work.
  constexpr void (Switch::*two)(int, bool) = Overload<int, bool>(&Switch::Flip);
  EXPECT_NE(two, nullptr);
}

TEST(Describe, ScenesReadOnlyAsNullAndLoadModesByName) {
  Register<Switch>("Test.Switch");
  testing_support::TestGame game;
  game.Write("assets/a.json", R"([{"$type": "Switch", "$name": "S", "scene": null, "mode": "Additive"}])");
  game.Start();
  Switch* read = game.Asset<Switch>("S");
  EXPECT_FALSE(read->scene);
  EXPECT_EQ(read->mode, LoadSceneMode::Additive);
  game.Stop();

  testing_support::TestGame broken;
  broken.Write("assets/a.json", R"([{"$type": "Switch", "$name": "S", "scene": 3}])");
  try {
    broken.Start();
    // Reached only if Start did not throw.
    FAIL() << "a scene number was read";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("null (a scene exists only at run time)"), std::string::npos) << error.what();
  }
}

}  // namespace
