/*
 * Checks which lifecycle hooks the engine calls, in what order and in which frame, from load
 * through activation and updates to destruction. A test writes a JSON scene, starts the game,
 * loads the scene and drives frames or state changes. Recorder components append an entry per hook
 * to one shared Journal, which the test compares with the full expected list, so a missing, extra
 * or misplaced call fails alike. The Journal keeps growing until cleared, so tests clear it before
 * the phase they want to look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "recorder.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using engine_tests::Journal;
using engine_tests::JournalWithoutFrames;
using engine_tests::Recorder;
using Entries = std::vector<std::string>;

/// Has no per-frame hook at all.
class Still : public Component {
 public:
  static void Describe(TypeBuilder<Still>& type) { type.Base<Component>(); }
};

/// Overrides only OnLateFrame or only OnPhysicsStep.
class LateOnly : public Component {
 public:
  static void Describe(TypeBuilder<LateOnly>& type) { type.Base<Component>(); }
  // A plain counter rather than journal entries, so this type can sit among Recorders without
  // changing the lists a test expects.
  int late = 0;

 protected:
  void OnLateFrame() override { ++late; }
};
class PhysicsOnly : public Component {
 public:
  static void Describe(TypeBuilder<PhysicsOnly>& type) { type.Base<Component>(); }
  int steps = 0;

 protected:
  void OnPhysicsStep() override { ++steps; }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Runs before the test body, so the types are known by the time a scene names them. Scenes use
  // the short form, such as Still for EngineTests.Still.
  LifecycleTest() {
    engine_tests::RegisterRecorder();
    Register<Still>("EngineTests.Still");
    Register<LateOnly>("EngineTests.LateOnly");
    Register<PhysicsOnly>("EngineTests.PhysicsOnly");
  }
  // GoogleTest builds a new fixture for each test, so no test inherits another's game.
  testing_support::TestGame game;
};

TEST_F(LifecycleTest, ALoadWakesEverythingInHierarchyOrderBeforeEnablingAndSkipsWhatIsInactive) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Recorder", "label": "A1"}, {"$type": "Recorder", "label": "A2"}],
     "children": [{"name": "B", "components": [{"$type": "Recorder"}]},
                  {"name": "Off", "active": false, "components": [{"$type": "Recorder"}],
                   "children": [{"name": "Under", "components": [{"$type": "Recorder"}]}]}]},
    {"name": "E", "components": [{"$type": "Recorder", "$enabled": false}]}
  ]})");
  game.Start();
  game.Load("s");
  // Two passes: every Wake comes before the first Enabled. E wakes although it is disabled,
  // because only an inactive object holds Wake back; Off is inactive, which silences Under as
  // well.
  EXPECT_EQ(Journal(), (Entries{"A1.Wake", "A2.Wake", "A/B.Wake", "E.Wake", "A1.Enabled", "A2.Enabled", "A/B.Enabled"}));

  Journal().clear();
  game.FindObject("A/Off")->SetActive(true);
  // Under was active itself and held back only by its parent, so activating Off wakes and enables
  // both, again in two passes.
  EXPECT_EQ(Journal(), (Entries{"A/Off.Wake", "A/Off/Under.Wake", "A/Off.Enabled", "A/Off/Under.Enabled"}));

  Journal().clear();
  game.Find<Recorder>("E")->SetEnabled(true);
  game.Find<Recorder>("E")->SetEnabled(false);
  game.FindObject("A/Off")->SetActive(false);
  game.FindObject("A/Off")->SetActive(true);
  EXPECT_EQ(Journal(), (Entries{"E.Enabled", "E.Disabled", "A/Off.Disabled", "A/Off/Under.Disabled", "A/Off.Enabled",
                                "A/Off/Under.Enabled"}))
      << "a component wakes once";
}

TEST_F(LifecycleTest, AComponentAddedWhileALoadWakesWakesAndIsEnabledAloneAtOnce) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "X", "components": [{"$type": "Recorder", "label": "X1", "addInWake": true}, {"$type": "Recorder", "label": "X2"}]},
    {"name": "Y", "components": [{"$type": "Recorder"}]}
  ]})");
  game.Start();
  game.Load("s");
  // The added component has no label and so reports as X. Its Wake and Enabled both run inside
  // X1's Wake, ahead of X2.Wake, while the loaded components still wait for the enabling pass.
  // That pass does not enable X a second time.
  EXPECT_EQ(Journal(), (Entries{"X1.Wake", "X.Wake", "X.Enabled", "X2.Wake", "Y.Wake", "X1.Enabled", "X2.Enabled", "Y.Enabled"}));
}

TEST_F(LifecycleTest, DeactivatingTheObjectInsideWakeOrEnableHooks) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "W", "components": [{"$type": "Recorder", "label": "W1", "deactivateIn": "Wake"}, {"$type": "Recorder", "label": "W2"}],
     "children": [{"name": "Child", "components": [{"$type": "Recorder"}]}]},
    {"name": "E", "components": [{"$type": "Recorder", "label": "E1", "deactivateIn": "Enabled"}, {"$type": "Recorder", "label": "E2"}]}
  ]})");
  game.Start();
  // E2 has woken when E1 deactivates their object, but its turn to be enabled never comes, so it
  // gets neither Enabled nor Disabled.
  game.Load("s");
  // W1 gets neither the enable nor the disable hook; what comes after it on the object stays asleep.
  EXPECT_EQ(Journal(), (Entries{"W1.Wake", "E1.Wake", "E2.Wake", "E1.Enabled", "E1.Disabled"}));
  EXPECT_FALSE(game.FindObject("W")->ActiveSelf());
  EXPECT_FALSE(game.FindObject("E")->ActiveSelf());
  game.Frame(2);
  // The Journal was not cleared after the load, so these five are the entries checked above.
  EXPECT_EQ(JournalWithoutFrames().size(), 5u) << "nothing inactive gets frame hooks";

  Journal().clear();
  game.Find<Recorder>("W")->deactivateIn.clear();
  game.FindObject("W")->SetActive(true);
  // W1 woke during the load and is not woken again, but it gets the Enabled it missed, after W2
  // and Child have woken.
  EXPECT_EQ(Journal(), (Entries{"W2.Wake", "W/Child.Wake", "W1.Enabled", "W2.Enabled", "W/Child.Enabled"}));
}

TEST_F(LifecycleTest, FirstFrameComesBeforeTheFirstUpdateAndAComponentEnabledDuringUpdatesStartsNextFrame) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Recorder", "logFrames": true, "enableOnFrame": "B"}]},
    {"name": "B", "components": [{"$type": "Recorder", "logFrames": true, "$enabled": false}]}
  ]})");
  game.Start();
  game.Load("s");
  Journal().clear();
  game.Engine().Frame(0.01);  // no physics step yet
  // A enables B from its own Frame hook. B.Enabled comes at once, but B gets no FirstFrame, Frame
  // or LateFrame until the next frame.
  EXPECT_EQ(Journal(), (Entries{"A.FirstFrame", "A.Frame", "B.Enabled", "A.LateFrame"}));
  Journal().clear();
  game.Engine().Frame(0.01);
  // Time carries over between frames: 0.01 s was too short for a step, 0.01 + 0.01 is enough for
  // one. B misses that step because steps run before its FirstFrame.
  EXPECT_EQ(Journal(), (Entries{"A.PhysicsStep", "B.FirstFrame", "A.Frame", "B.Frame", "A.LateFrame", "B.LateFrame"}));
}

TEST_F(LifecycleTest, UpdatesRunInAStableOrderAndEachHookReachesTheComponentsThatHaveIt) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Recorder", "logFrames": true}, {"$type": "Still"}, {"$type": "LateOnly"}]},
    {"name": "B", "components": [{"$type": "PhysicsOnly"}, {"$type": "Recorder", "logFrames": true}]},
    {"name": "C", "components": [{"$type": "Recorder", "logFrames": true}]}
  ]})");
  game.Start();
  game.Load("s");
  // Gets the FirstFrame entries out of the way, so that the frames recorded below are all alike.
  game.Frame(2);
  Journal().clear();
  for (int i = 0; i < 3; ++i) game.Engine().Frame(0.02);
  // One hook reaches all components in scene order before the next hook begins. Still, LateOnly
  // and PhysicsOnly leave no gap or shift in that order.
  const Entries frame{"A.PhysicsStep", "B.PhysicsStep", "C.PhysicsStep", "A.Frame",    "B.Frame",
                      "C.Frame",       "A.LateFrame",   "B.LateFrame",   "C.LateFrame"};
  Entries three;
  for (int i = 0; i < 3; ++i) three.insert(three.end(), frame.begin(), frame.end());
  EXPECT_EQ(Journal(), three);
  // Two frames before the Journal was cleared and three after it.
  EXPECT_EQ(game.Find<LateOnly>("A")->late, 5);
  EXPECT_EQ(game.Find<PhysicsOnly>("B")->steps, 3 + 1);  // the second 1/60 s frame took one step too
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameDisableThenDestroyOnlyForWhatWoke) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Recorder", "logFrames": true}, {"$type": "Recorder", "label": "Off", "$enabled": false}],
     "children": [{"name": "Asleep", "active": false, "components": [{"$type": "Recorder"}]}]},
    {"name": "B", "components": [{"$type": "Recorder", "label": "B1"}, {"$type": "Recorder", "label": "B2", "destroyWhenDestroyed": "C"}]},
    {"name": "C", "components": [{"$type": "Recorder"}]}
  ]})");
  game.Start();
  game.Load("s");
  game.Frame();
  // A Ref tests false once its target is destroyed, so these can be checked after the frame, when
  // a raw pointer would dangle.
  const Ref<Recorder> asleep(game.Find<Recorder>("A/Asleep"));
  const Ref<SceneObject> a(game.FindObject("A"));
  // Taken by index because B carries two Recorders and the second is wanted.
  const Ref<Recorder> b2(game.FindObject("B")->Components()[1].As<Recorder>());
  Journal().clear();

  game.Engine().Destroy(a.Get());
  game.Engine().Destroy(b2.Get());
  // Destroy has only queued the object; it still gets its Frame and LateFrame below.
  EXPECT_TRUE(a);
  game.Engine().Frame(0.001);  // no physics step
  // Off woke but was never enabled, so it gets Destroyed without Disabled. Asleep never woke and
  // gets neither. C goes because B2's destroy hook asks for it.
  EXPECT_EQ(Journal(), (Entries{"A.Frame", "A.LateFrame", "A.Disabled", "A.Destroyed", "Off.Destroyed", "B2.Disabled",
                                "B2.Destroyed", "C.Disabled", "C.Destroyed"}))
      << "what a destroy hook destroys goes in the same frame";
  EXPECT_FALSE(a);
  EXPECT_FALSE(asleep);
  EXPECT_FALSE(b2);
  EXPECT_EQ(game.FindObject("B")->Components().size(), 1u);
  EXPECT_EQ(game.FindObject("A"), nullptr);
}

TEST_F(LifecycleTest, QuittingDestroysEverythingAsDestroyDoesObjectsKeptAcrossLoadsToo) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"$type": "Recorder"}]},
    {"name": "Kept", "components": [{"$type": "Recorder"}], "children": [{"name": "Off", "active": false,
     "components": [{"$type": "Recorder"}]}]}
  ]})");
  game.Start();
  game.Load("s");
  game.Engine().DontDestroyOnLoad(game.FindObject("Kept"));
  game.Frame();
  Journal().clear();
  game.Stop();
  // Kept's child Off never woke, so quitting calls no hook on it.
  EXPECT_EQ(Journal(), (Entries{"A.Disabled", "A.Destroyed", "Kept.Disabled", "Kept.Destroyed"}));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedWithThePathAndTheEngineGoesOn) {
  for (const char* hook : {"Wake", "Enabled", "FirstFrame", "Frame", "LateFrame", "PhysicsStep", "Disabled", "Destroyed"}) {
    SCOPED_TRACE(hook);
    game.Write("scenes/s.json", std::string(R"({"objects": [{"name": "P", "children": [{"name": "Q", "components": [
      {"$type": "Recorder", "label": "Bad", "logFrames": true, "throwIn": ")") +
                                    hook + R"("},
      {"$type": "Recorder", "label": "Good", "logFrames": true}]}]}]})");
    game.Start();
    game.Load("s");
    // Enough frames for a physics step to occur, which the PhysicsStep round needs in order to
    // throw.
    game.Frame(3);
    game.Engine().Destroy(game.FindObject("P"));
    // Destruction waits for the end of this frame, so both components get a fourth Frame: 3 + 1 =
    // 4.
    game.Frame();
    EXPECT_TRUE(game.Logged("thrown on purpose (in On" + std::string(hook) + " of P/Q (Recorder))", LogLevel::Exception));
    const std::vector<std::string>& journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Good.Frame"), 4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bad.Frame"), 4) << "the component goes on too";
    // Good follows Bad on the same object, so its Destroyed coming last shows that a throw in
    // Bad's hooks does not cut the teardown short.
    EXPECT_EQ(journal.back(), "Good.Destroyed");
    game.Stop();
    // All rounds share the Journal; left uncleared, the second round would count eight Frame
    // entries instead of four.
    Journal().clear();
  }
}

}  // namespace
