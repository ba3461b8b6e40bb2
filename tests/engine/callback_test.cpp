/*
 * Checks how a Callback ties an owner to one of its methods, calls it, compares it with another
 * and behaves once the owner is destroyed. The methods append a line to the calls list of the
 * object they run on, so that list shows afterwards which body ran and on which object. Calls come
 * first and destruction last, because the comparisons and the lists need both owners alive.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void Heard(int value) = 0;
};

// Object first, then an interface, as every described class is laid out; and a method that subclasses override.
class Base : public Component, public Listener {
 public:
  static void Describe(TypeBuilder<Base>& type) { type.Base<Component>(); }
  void Heard(int value) override { calls.push_back("Base.Heard " + std::to_string(value)); }
  virtual void Step(int value) { calls.push_back("Base.Step " + std::to_string(value)); }
  std::vector<std::string> calls;
};

class Derived final : public Base {
 public:
  static void Describe(TypeBuilder<Derived>& type) { type.Base<Base>(); }
  void Step(int value) override { calls.push_back("Derived.Step " + std::to_string(value)); }
  void Own(int value) { calls.push_back("Derived.Own " + std::to_string(value) + " " + std::to_string(extra)); }
  // Own prints this field, so the 7 in "Derived.Own 1 7" shows that the method ran on a proper
  // Derived.
  int extra = 7;
};

TEST(Callback, CallsTheOwnersMethodComparesByOwnerAndMethodAndSkipsGoneOwners) {
  testing_support::TestGame game;
  game.Start();
  Derived* one = game.Engine().CreateObject("One")->AddComponent<Derived>();
  Derived* two = game.Engine().CreateObject("Two")->AddComponent<Derived>();
  Base* base = two;

  const Callback<int> own{one, &Derived::Own};
  const Callback<int> step{base, &Base::Step};                       // virtual: the override runs
  const Callback<int> heard{static_cast<Base*>(one), &Base::Heard};  // overrides the interface's
  own(1);
  step(2);
  heard(3);
  EXPECT_EQ(one->calls, (std::vector<std::string>{"Derived.Own 1 7", "Base.Heard 3"}));
  EXPECT_EQ(two->calls, (std::vector<std::string>{"Derived.Step 2"}));

  EXPECT_EQ(own, (Callback<int>{one, &Derived::Own}));
  // The owner differs here and the method on the next line, so each half of the pair must count in
  // the comparison.
  EXPECT_FALSE(own == (Callback<int>{two, &Derived::Own}));
  EXPECT_FALSE(own == (Callback<int>{one, &Derived::Step}));
  EXPECT_FALSE(Callback<int>{} == own);
  EXPECT_FALSE(Callback<int>{});
  Callback<int>{}(4);  // an empty callback does nothing

  // The frame lets the destruction take effect; from here on `one` is not used directly, only
  // through its callback.
  game.Engine().Destroy(&one->Owner());
  game.Frame();
  EXPECT_FALSE(own.Alive());
  own(5);  // its owner is gone: skipped
  // This callback belongs to `two`, which was not destroyed.
  EXPECT_TRUE(step.Alive());
}

}  // namespace
