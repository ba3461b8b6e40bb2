/*
 * Checks lists of calls that are written in a scene and bound to methods of components and assets.
 * Each test puts entries into the list of a Caller, loads the scene, and then either invokes the
 * list and compares what the targets recorded, or looks in the log for the error that refused the
 * scene. The argument of Invoke reaches a method unless the entry has a constant of its own or the
 * method takes nothing.
 */
#include "engine/scene/callback_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using Calls = std::vector<std::string>;

// Describe makes both lists fields that content can fill. The scene below fills onValue, whose
// calls carry an int.
class Caller : public Component {
 public:
  static void Describe(TypeBuilder<Caller>& type) {
    type.Base<Component>().Field("onValue", &Caller::onValue).Field("onPlain", &Caller::onPlain);
  }
  CallbackList<int> onValue;
  CallbackList<> onPlain;
};

class Plain : public Component {
 public:
  static void Describe(TypeBuilder<Plain>& type) { type.Base<Component>(); }
};

// Each method records its name and argument, so the tests can tell which overload ran, with what
// value and in which order.
class Target : public Component {
 public:
  static void Describe(TypeBuilder<Target>& type) {
    type.Base<Component>().Method("Add", &Target::Add).Method("Reset", &Target::Reset).Method("SetName", &Target::SetName);
    // Overloads under one name; the one without arguments first, so that choosing the other is seen.
    type.Method("Mark", static_cast<void (Target::*)()>(&Target::Mark))
        .Method("Mark", static_cast<void (Target::*)(int)>(&Target::Mark));
  }
  void Mark() { calls.push_back("Mark"); }
  void Mark(int value) { calls.push_back("Mark " + std::to_string(value)); }
  void Add(int value) { calls.push_back("Add " + std::to_string(value)); }
  void Reset() { calls.push_back("Reset"); }
  void SetName(std::string name) { calls.push_back("SetName " + name); }
  Calls calls;
};

// It offers an Add just as Target does, which makes the name ambiguous on one object: an entry has
// to name the component to reach this one.
class Other : public Component {
 public:
  static void Describe(TypeBuilder<Other>& type) { type.Base<Component>().Method("Add", &Other::Add); }
  void Add(int value) { calls.push_back("Add " + std::to_string(value)); }
  Calls calls;
};

class Store : public Asset {
 public:
  static void Describe(TypeBuilder<Store>& type) { type.Base<Asset>().Method("Add", &Store::Add); }
  void Add(int value) { sum += value; }
  int sum = 0;
};

class CallbackListTest : public ::testing::Test {
 protected:
  CallbackListTest() {
    Register<Caller>("CallbackTests.Caller");
    Register<Plain>("CallbackTests.Plain");
    Register<Target>("CallbackTests.Target");
    Register<Other>("CallbackTests.Other");
    Register<Store>("CallbackTests.Store");
    game.Write("assets/store.json", R"([{"$type": "Store", "$name": "Store"}])");
  }
  /// Loads a scene whose "Caller" has `onValue` and whose "T" has a Plain, a Target and an Other.
  bool LoadWith(const std::string& onValue) {
    game.Write("scenes/s.json", R"({"objects": [
  {"name": "T", "components": [{"$type": "Plain"}, {"$type": "Target"}, {"$type": "Other"}]},
  {"name": "Caller", "components": [{"$type": "Caller",
   "onValue": [
)" + onValue + R"(
  ]}]}]})");
    // The game is started once at most. Further calls rewrite the scene file and load it again,
    // which lets a test try many entries in one game.
    if (!Engine::Running()) game.Start();
    return static_cast<bool>(game.Load("s"));
  }
  testing_support::TestGame game;
};

TEST_F(CallbackListTest, CallsInListOrderWithTheListsArgumentsNoneOrAConstant) {
  ASSERT_TRUE(LoadWith(R"(
    {"target": "T", "method": "Add"},
    {"target": "T", "method": "Reset"},
    {"target": "T", "method": "Add", "arg": 100},
    {"target": "T", "method": "SetName", "arg": "hi"},
    {"target": "T", "method": "Mark"},
    {"target": "T", "method": "Mark", "arg": 3},
    {"target": "T", "component": "Other", "method": "Add"},
    {"target": "T", "component": "CallbackTests.Other", "method": "Add", "arg": 7},
    {"asset": "Store", "method": "Add"})"));
  Target* target = game.Find<Target>("T");
  Other* other = game.Find<Other>("T");
  // The plain Mark entry gets 5 and becomes "Mark 5", although the overload without arguments was
  // registered first. Entries that name no component skip Plain, which has no such method, and
  // stop at Target before reaching Other.
  game.Find<Caller>("Caller")->onValue.Invoke(5);
  EXPECT_EQ(target->calls, (Calls{"Add 5", "Reset", "Add 100", "SetName hi", "Mark 5", "Mark 3"}))
      << "the first component with the method; of overloads, the one that takes the argument";
  EXPECT_EQ(other->calls, (Calls{"Add 5", "Add 7"}));
  EXPECT_EQ(game.Asset<Store>("Store")->sum, 5);

  // A target that is gone is skipped.
  game.Engine().Destroy(target);
  // The destruction takes effect with the frame, so the list is invoked after it.
  game.Frame();
  game.Find<Caller>("Caller")->onValue.Invoke(1);
  // Two calls from before plus "Add 1" and "Add 7". The entries bound to the destroyed Target do
  // not move on to Other, though it has an Add too, because the choice was made at loading.
  EXPECT_EQ(other->calls.size(), 4u);
  EXPECT_EQ(game.Asset<Store>("Store")->sum, 6);
}

TEST_F(CallbackListTest, BindingStopsAtTheLineOfWhatCannotBeBound) {
  struct Case {
    const char* entry;  ///< written on lines 5 and 6 of the scene
    std::string error;
  };
  const Case cases[] = {
      {"{\"target\": \"T\",\n \"method\": \"SetName\"}",
       "s.json:6: the method CallbackTests.Target.SetName(std::string) cannot be called by a callback of (int)"},
      {"{\"target\": \"T\", \"method\": \"Add\",\n \"arg\": \"x\"}", "s.json:6: expected an integer, found \"x\""},
      {"{\"target\": \"T\",\n \"method\": \"Reset\", \"arg\": 1}", "s.json:6: the method CallbackTests.Target.Reset() cannot be"},
      {"{\"target\": \"T\", \"component\": \"Nope\",\n \"method\": \"Add\"}",
       "s.json:6: no method \"Add\" on T (it has no matching component)"},
      {"{\"target\": \"T\",\n \"method\": \"Ad\"}",
       "s.json:6: no method \"Ad\" on T (it has CallbackTests.Plain, CallbackTests.Target, CallbackTests.Other)"},
      {"{\"target\": \"Nowhere\",\n \"method\": \"Add\"}",
       "s.json:5: no object is found at \"Nowhere\" (expected a scene object)"},
      {"{\"asset\": \"Nothing\",\n \"method\": \"Add\"}", "s.json:5: no asset is named \"Nothing\" (expected an asset)"},
      {"{\"target\": \"T\", \"asset\": \"Store\",\n \"method\": \"Add\"}",
       "s.json:5: a call needs either \"target\" or \"asset\""},
      {"{\"target\": \"T\",\n \"mehtod\": \"Add\"}", "s.json:6: unknown key \"mehtod\" of a call"},
  };
  game.Start();
  // All cases share one game and its log, so each expected text has to differ from the others;
  // otherwise an error from an earlier case could satisfy a later one.
  for (const Case& test : cases) {
    EXPECT_FALSE(LoadWith(test.entry)) << test.entry;
    EXPECT_TRUE(game.Logged(test.error, LogLevel::Error)) << test.entry << "\n  last: " << game.Lines().back().text;
  }
}

}  // namespace
