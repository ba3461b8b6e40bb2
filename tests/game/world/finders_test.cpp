/*
 * Checks what the raycast finders raise as the camera sweeps over colliders. The fixture builds a
 * scene with the colliders in rows, gives each kind of finder its own layer, and moves the camera
 * so that its ray meets a chosen object in the next frame. A Recorder listens to the events and
 * keeps them as strings in the order of their raising, and a CountingFinder does the same for the
 * hooks of the base class. The collectibles finder runs through a table of scenarios, as its
 * result depends on the order of looks, presses and frames; the other finders have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_asset.h"
#include "game/flow/timeline/timeline_asset_game_event.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_listener.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/finders/caller_finder.h"
#include "game/world/finders/collectibles_finder.h"
#include "game/world/finders/raycast_finder.h"
#include "game/world/finders/timeline_caller_finder.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::HotSpotGameItem;
using Names = std::vector<std::string>;

/// A finder that writes down every hook the base calls.
class CountingFinder : public nelva::RaycastFinder {
 public:
  // Naming the base is enough for the scene to set "config" on this type, since that field is the
  // base's.
  static void Describe(engine::TypeBuilder<CountingFinder>& type) { type.Base<nelva::RaycastFinder>(); }
  Names calls;

 protected:
  // A ray that met nothing has no object, which shows up as "empty" in the written calls.
  static std::string Of(const engine::RaycastHit& hit) { return hit.object ? hit.object->Name() : "empty"; }
  void UpdateOnFocus(const engine::RaycastHit& hit) override { calls.push_back("on " + Of(hit)); }
  void UpdateNotFocus(const engine::RaycastHit&) override { calls.push_back("not"); }
  void OnFocusChanged(bool focus) override { calls.push_back(focus ? "changed true" : "changed false"); }
  void FocusLost(const engine::RaycastHit& hit) override { calls.push_back("lost " + Of(hit)); }
  // A frame that changes the focus writes "changed" and then "focused" or "lost", without "on" or
  // "not"; those two come in frames where the focus stays as it was.
  void Focused(const engine::RaycastHit& hit) override { calls.push_back("focused " + Of(hit)); }
};

/// Writes down every raise of the events it hears, as "Event:argument"; a capture makes its hotspot available,
/// as the availability manager does.
struct Recorder : nelva::IGameEventRegisterT<bool>,
                  nelva::IGameEventRegisterT<Ref<HotSpotGameItem>>,
                  nelva::IGameEventRegisterT<>,
                  nelva::IGameEventRegisterT<Ref<engine::TimelineAsset>> {
  void OnEventRaised(nelva::GameEventT<bool>& evt, bool value) override {
    log.push_back(evt.Name() + (value ? ":true" : ":false"));
  }
  void OnEventRaised(nelva::GameEventT<Ref<HotSpotGameItem>>& evt, Ref<HotSpotGameItem> hotspot) override {
    log.push_back(evt.Name() + ":" + (hotspot ? hotspot->Name() : "none"));
    // This runs inside the raise of Captured, so the hotspot is already available when the finder
    // goes on to report what it found. That is why a capture is followed by "Found:true" although
    // looking at the animal gave "Found:false". The line is logged first, so the order of the log
    // does not depend on what the availability asset does.
    if (evt.Name() == "Captured" && hotspot) availability->SetGameItemAvailable(Ref<nelva::GameItem>(hotspot), true);
  }
  void OnEventRaised(nelva::GameEvent& evt) override { log.push_back(evt.Name()); }
  // Just the name is written, as the tests tell the two timeline events apart by it and do not
  // look at the timeline they carry.
  void OnEventRaised(nelva::GameEventT<Ref<engine::TimelineAsset>>& evt, Ref<engine::TimelineAsset>) override {
    log.push_back(evt.Name());
  }
  Names log;
  // Belongs to the game and is set by StartGame; it has to be set before a capture with a hotspot
  // is raised.
  nelva::GameItemAvailabilityAsset* availability = nullptr;
};

// Returns the JSON of one object with a BoxCollider. `components` is pasted directly after the
// collider, so it has to begin with a comma if it is not empty.
std::string Box(const std::string& name, float x, float y, int layer, const std::string& components = "", float z = 5) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " +
         std::to_string(z) + R"(], "layer": )" + std::to_string(layer) + R"(, "components": [{"$type": "BoxCollider"})" +
         components + "]}";
}

// A Box on layer 8 at height 0 with an AnimalCollectible beside its collider. `hotspot` is the
// name of an asset, so two collectibles may share one, as B and Far do with Zebra.
std::string Collectible(const std::string& name, float x, const std::string& hotspot, float z = 5) {
  return Box(name, x, 0, 8, R"(, {"$type": "AnimalCollectible", "OnCollectibleCaptured": {"_Event": "Captured"},
    "hotSpot": ")" + hotspot + R"("})",
             z);
}

// Collectibles stand on layer 8 at z = 5 along x: A (Lion) at 0 and B (Zebra) at 1 touch, so that the camera slides
// from one straight onto the other. Plain (5) has no collectible; Gnu's (10) collider is its child's; Far (15) is out
// of reach; Close (20) lies before the ray's start; Owl (25) is available from the start. Callers are on layer 9 at
// height 3, timeline callers on layer 10 at height 6. The camera starts at x = -5, where nothing is.
class FindersFixture {
 protected:
  // The fixture is not itself a gtest class, so both suites call this from their own
  // SetUpTestSuite.
  static void RegisterTypes() {
    nelva::RegisterGameTypes();
    engine::Register<CountingFinder>("Test.CountingFinder");
  }

  // The delay is an argument because the scenarios vary it, and it has to be in the scene's JSON
  // before the game loads it. Everything else is the same for all tests.
  void StartGame(float delayToShowInfo) {
    // The layer values are bit masks: 256 is 1 << 8, 512 is 1 << 9 and 1024 is 1 << 10, matching
    // the layers 8, 9 and 10 of the boxes. The distances of 1 and 20 are what keep Close at z =
    // 0.5 and Far at z = 30 from being found.
    game.Write("assets/finders.json", R"([
      {"$type": "FinderConfig", "$name": "Collectibles", "layer": 256, "minDistance": 1, "maxDistance": 20},
      {"$type": "FinderConfig", "$name": "Callers", "layer": 512, "minDistance": 1, "maxDistance": 20},
      {"$type": "FinderConfig", "$name": "Timelines", "layer": 1024, "minDistance": 1, "maxDistance": 20},
      {"$type": "HotSpotGameItem", "$names": ["Lion", "Zebra", "Gnu"], "_availableByDefault": false},
      {"$type": "HotSpotGameItem", "$name": "Owl"},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [{"_gameItems": ["Lion", "Zebra", "Gnu", "Owl"]}]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "BoolGameEvent", "$names": ["Focused", "Found"]},
      {"$type": "HotspotGameItemGameEvent", "$names": ["Captured", "Info"]},
      {"$type": "GameEvent", "$names": ["Shot", "CameraButton", "C1Evt", "C2Evt", "T1Evt"]},
      {"$type": "TimelineAssetGameEvent", "$names": ["TimelineEvt", "TimelineEvt2"]}
    ])");
    // Counting uses the same config as the collectibles finder, so it sees the same colliders on
    // layer 8. T1 carries both a timeline caller and a plain caller, while T2 has a timeline
    // caller alone, which is what the timeline test relies on.
    game.Write(
        "scenes/main.json", R"({"objects": [
      {"name": "Camera", "position": [-5, 0, 0], "components": [{"$type": "Camera", "isMain": true}]},
      {"name": "Collectibles", "components": [{"$type": "CollectiblesFinder", "config": "Collectibles",
        "OnCollectibleFocused": "Focused", "OnCollectibleFound": "Found", "OnCollectibleCaptured": "Captured",
        "OnCollectibleShot": "Shot", "OnPressedCameraButton": {"_Event": "CameraButton"},
        "OnHotspotShownInfoRequestEvt": "Info", "gameItemAvailabilityAsset": "Availability",
        "delayToShowInfo": )" + std::to_string(delayToShowInfo) +
                                R"(}]},
      {"name": "Counting", "components": [{"$type": "Test.CountingFinder", "config": "Collectibles"}]},
      {"name": "Callers", "components": [{"$type": "CallerFinder", "config": "Callers"}]},
      {"name": "Timelines", "components": [{"$type": "NelvaTravel.Tools.TimelineCallerFinder", "config": "Timelines"}]},
      )" + Collectible("A", 0, "Lion") +
                                ",\n" + Collectible("B", 1, "Zebra") + ",\n" + Box("Plain", 5, 0, 8) + R"(,
      {"name": "Gnu", "position": [10, 0, 0], "components": [{"$type": "AnimalCollectible",
        "OnCollectibleCaptured": {"_Event": "Captured"}, "hotSpot": "Gnu"}], "children": [)" +
                                Box("Body", 0, 0, 8) + "]},\n" + Collectible("Far", 15, "Zebra", 30) + R"(,
      {"name": "Close", "position": [20, 0, 0.5], "scale": [1, 1, 0.2], "layer": 8, "components": [
        {"$type": "BoxCollider"}, {"$type": "AnimalCollectible", "hotSpot": "Zebra"}]},
      )" + Collectible("Owl", 25, "Owl") +
                                ",\n" + Box("C1", 0, 3, 9, R"(, {"$type": "GameEventCaller", "_gameEvent": "C1Evt"})") + ",\n" +
                                Box("C2", 1, 3, 9, R"(, {"$type": "GameEventCaller", "_gameEvent": "C2Evt"})") + ",\n" +
                                Box("T1", 0, 6, 10,
                                    R"(, {"$type": "TimelineAssetGameEventCaller", "_Event": "TimelineEvt"},
                                              {"$type": "GameEventCaller", "_gameEvent": "T1Evt"})") +
                                ",\n" +
                                Box("T2", 1, 6, 10, R"(, {"$type": "TimelineAssetGameEventCaller", "_Event": "TimelineEvt2"})") +
                                R"(
    ]})");
    game.Start();
    game.Load("main");
    recorder.availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
    // Works out which hotspots start as available: Owl, which leaves its default as it is, but not
    // Lion, Zebra and Gnu, which switch it off.
    recorder.availability->ComputeAvailables();
    for (const char* name : {"Focused", "Found"}) game.Asset<nelva::BoolGameEvent>(name)->RegisterListener(&recorder);
    for (const char* name : {"Captured", "Info"}) {
      game.Asset<nelva::HotspotGameItemGameEvent>(name)->RegisterListener(&recorder);
    }
    for (const char* name : {"Shot", "C1Evt", "C2Evt", "T1Evt"}) game.Asset<nelva::GameEvent>(name)->RegisterListener(&recorder);
    for (const char* name : {"TimelineEvt", "TimelineEvt2"}) {
      game.Asset<nelva::TimelineAssetGameEvent>(name)->RegisterListener(&recorder);
    }
    // One frame with the camera at x = -5, where nothing is, so that a test starts from finders
    // that have already cast once and have no focus.
    game.Frame();
  }

  /// Points the camera through (x, y) and runs a frame.
  void Look(float x, float y = 0) {
    // The camera is not rotated, so its ray runs along z, and moving it in x and y picks the
    // object that it meets.
    game.FindObject("Camera")->localPosition = {x, y, 0};
    game.Frame();
  }
  // Raises the event without running a frame, so a scenario can put two presses into one frame or
  // look at what happens within the press.
  void Press() { game.Asset<nelva::GameEvent>("CameraButton")->Raise(); }
  nelva::CollectiblesFinder& Finder() { return *game.Find<nelva::CollectiblesFinder>("Collectibles"); }

  Recorder recorder;  // outlives the game, whose events point at it
  testing_support::TestGame game;
};

// One action of a scenario, as data. `x` matters for Look and `frames` for Frames; the other kinds
// leave them at their defaults.
struct Step {
  enum Kind { Look, Press, Frames, Disable, Enable, Mark } kind;
  float x = 0;
  int frames = 1;
};
Step LookAt(float x) { return {Step::Look, x}; }
Step PressButton() { return {Step::Press}; }
Step Frames(int count) { return {Step::Frames, 0, count}; }
Step DisableFinder() { return {Step::Disable}; }
Step EnableFinder() { return {Step::Enable}; }
// Writes "|" into the log, so that a scenario can state which raises came before a certain moment
// and which after it.
Step Mark() { return {Step::Mark}; }

// The four raises of one capture in their order. It has to stay above kScenarios, which copies it
// while the globals of this file are initialised from top to bottom.
const Names kCaptureOfLion = {"Captured:Lion", "Shot", "Found:true", "Info:Lion"};

// Flattens its parts into one list, since a braced list cannot take in another list's elements.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Scenario {
  const char* name;
  std::vector<Step> steps;
  Names raised;
  int buttonCallbacks;  ///< the finder's camera-button callbacks at the end
  // Counted in frames, as the scenarios show: 0 captures within the press, the default 0.5 in the
  // next frame, and 3 in the third frame.
  float delay = 0.5f;
};

// The button callback exists while a collectible is held in focus, so the last number is 1 when a
// scenario ends on one and 0 otherwise. Sliding from A to B raises nothing new and keeps the first
// collectible, which is why the press over B captures Lion. In the delay of three, two frames pass
// before the mark and the capture comes in the one after it. A capture takes its collectible away,
// but the focus ends one frame later: the scenarios with a single frame after the press still
// count 1, the one with two frames counts 0.
const Scenario kScenarios[] = {
    {"FocusThenFoundAndAwayOnlyUnfocuses", {LookAt(0), LookAt(-5)}, {"Focused:true", "Found:false", "Focused:false"}, 0},
    {"SlidingFromAOntoBTellsNothingAndCapturesA",
     {LookAt(0), LookAt(1), PressButton(), Frames(1)},
     Join({{"Focused:true", "Found:false"}, kCaptureOfLion}),
     1},
    {"AwayAndBackFindsAgain",
     {LookAt(0), LookAt(-5), LookAt(0)},
     {"Focused:true", "Found:false", "Focused:false", "Focused:true", "Found:false"},
     1},
    {"TwoPressesInOneFrameCaptureTwice",
     {LookAt(0), PressButton(), PressButton(), Frames(1)},
     Join({{"Focused:true", "Found:false"}, kCaptureOfLion, kCaptureOfLion}),
     1},
    {"DisablingWhileFocusedUnfocusesAndDropsTheButton",
     {LookAt(0), DisableFinder(), PressButton(), Frames(2), Mark(), EnableFinder(), Frames(1), DisableFinder(), DisableFinder()},
     {"Focused:true", "Found:false", "Focused:false", "|", "Focused:true", "Found:false", "Focused:false"},
     0},
    {"DisablingWhileUnfocusedTellsNothing", {Frames(1), DisableFinder(), EnableFinder(), Frames(1)}, {}, 0},
    {"AFocusLostDuringTheWaitCapturesNothing",
     {LookAt(0), PressButton(), LookAt(-5), Frames(2)},
     {"Focused:true", "Found:false", "Focused:false"},
     0},
    {"ADelayOfThreeWaitsThreeFrames",
     {LookAt(0), PressButton(), Frames(2), Mark(), Frames(1)},
     Join({{"Focused:true", "Found:false", "|"}, kCaptureOfLion}),
     1,
     3},
    {"NoDelayCapturesWithinThePress",
     {LookAt(0), PressButton(), Mark()},
     Join({{"Focused:true", "Found:false"}, kCaptureOfLion, {"|"}}),
     1,
     0},
    {"ACollectibleHiddenByItsCaptureEndsTheFocus",
     {LookAt(0), PressButton(), Frames(2)},
     Join({{"Focused:true", "Found:false"}, kCaptureOfLion, {"Focused:false"}}),
     0},
    {"AColliderWithoutACollectibleOnlyFocuses",
     {LookAt(5), PressButton(), Frames(1), LookAt(-5)},
     {"Focused:true", "Focused:false"},
     0},
    {"TheCollectibleMayBeOnTheCollidersParent",
     {LookAt(10), PressButton(), Frames(1)},
     {"Focused:true", "Found:false", "Captured:Gnu", "Shot", "Found:true", "Info:Gnu"},
     1},
    {"NothingOutOfReachOrBeforeTheRaysStart", {LookAt(15), LookAt(20)}, {}, 0},
    {"APressWithoutFocusDoesNothing", {PressButton(), Frames(2)}, {}, 0},
    {"AnAvailableHotspotIsFoundAvailable", {LookAt(25)}, {"Focused:true", "Found:true"}, 1},
};

class CollectiblesFinderTest : public FindersFixture, public ::testing::TestWithParam<Scenario> {
 protected:
  static void SetUpTestSuite() { RegisterTypes(); }
};

TEST_P(CollectiblesFinderTest, Raises) {
  const Scenario& scenario = GetParam();
  // Started here and not in a SetUp, because the delay comes from the scenario.
  StartGame(scenario.delay);
  for (const Step& step : scenario.steps) {
    switch (step.kind) {
      // Step::Look is the enumerator, while the call beside it is the fixture's method of the same
      // name.
      case Step::Look: Look(step.x); break;
      case Step::Press: Press(); break;
      case Step::Frames: game.Frame(step.frames); break;
      case Step::Disable: Finder().SetEnabled(false); break;
      case Step::Enable: Finder().SetEnabled(true); break;
      case Step::Mark: recorder.log.push_back("|"); break;
    }
  }
  // The whole log is compared, so an extra raise fails the test just as a lost or misplaced one
  // does.
  EXPECT_EQ(recorder.log, scenario.raised);
  // Looks into the event's callback list itself, because a callback left behind after a lost focus
  // would not show in the log until the next press.
  EXPECT_EQ(static_cast<int>(Finder().OnPressedCameraButton._Execute.size()), scenario.buttonCallbacks);
  // Recognises the scenario on Plain by its first step, so one that reaches x = 5 in a later step
  // would need this condition changed.
  const bool strayCollider = scenario.steps.front().kind == Step::Look && scenario.steps.front().x == 5;
  EXPECT_EQ(game.Logged("Plain: A collectible without [AnimalCollectible] component was found", engine::LogLevel::Error),
            strayCollider);
  // Comparing the total also catches errors other than the one about Plain.
  EXPECT_EQ(game.Errors(), strayCollider ? 1 : 0);
}

// The scenario names become parts of the test names, so they have to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, CollectiblesFinderTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

class FindersTest : public FindersFixture, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterTypes(); }
  void SetUp() override { StartGame(0.5f); }
};

TEST_F(FindersTest, TheBaseCallsItsHooksOnFocusChangesAndTheStoredHookOtherwise) {
  EXPECT_EQ(nelva::RaycastFinder::MainCamera(), game.FindObject("Camera"));  // found although enabled after waking
  auto& counting = *game.Find<CountingFinder>("Counting");
  // Comes from the single frame that StartGame runs with the camera off to the side.
  EXPECT_EQ(counting.calls, Names{"not"});
  counting.calls.clear();
  Look(0);
  Look(0);
  Look(1);  // straight onto B: no change
  Look(-5);
  Look(-5);
  Look(0);
  // Disabling ends the focus at once, with no frame in between. Enabling and disabling again
  // without a frame must add nothing, since no ray was cast and there is no focus to lose.
  counting.SetEnabled(false);
  counting.SetEnabled(true);
  counting.SetEnabled(false);
  // The first four looks give "changed true" with "focused A", "on A", "on B" and "changed false"
  // with "lost empty". The fifth stays on nothing and writes "not", the sixth finds A again, and
  // the first disabling writes the final pair.
  EXPECT_EQ(counting.calls, (Names{"changed true", "focused A", "on A", "on B", "changed false", "lost empty", "not",
                                   "changed true", "focused A", "changed false", "lost empty"}));
}

TEST_F(FindersTest, ACallerFinderRaisesEachNewCallerOnce) {
  // Looking away does not forget the last caller, so going from C1 to nothing and back is silent.
  // C2 replaces it and is silent on its own return, and the last look raises C1 again because C2
  // has been called since.
  for (float x : {0.f, -5.f, 0.f, 1.f /* straight from C1 onto C2 */, -5.f, 1.f, -5.f, 0.f}) Look(x, 3);
  EXPECT_EQ(recorder.log, (Names{"C1Evt", "C2Evt", "C1Evt"}));
  EXPECT_EQ(game.Find<nelva::CallerFinder>("Callers")->lastCaller.Get(), game.Find<nelva::GameEventCaller>("C1"));
}

TEST_F(FindersTest, ATimelineCallerFinderRaisesBothKindsOfCallerEachOnItsOwn) {
  // The finder remembers a last caller for each kind. On the final look at T1 the last timeline
  // caller is T2's, so TimelineEvt is raised again.
  for (float x : {0.f, -5.f, 0.f, -5.f, 1.f, -5.f, 0.f}) Look(x, 6);
  // T2 has only a timeline caller, so T1's plain caller is still the last one and is not raised again.
  EXPECT_EQ(recorder.log, (Names{"TimelineEvt", "T1Evt", "TimelineEvt2", "TimelineEvt"}));
  // A collider with just one of the two kinds, like T2, is a normal case and must not log an
  // error.
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(FindersTest, FindersWithoutAMainCameraCastNothing) {
  game.FindObject("Camera")->SetActive(false);
  game.Engine().Destroy(game.FindObject("Camera"));
  // Gives the engine a frame to carry out the destruction before the finders are asked about their
  // camera.
  game.Frame();
  // The camera is kept in static state, so it must become null once the object is gone and not go
  // on pointing at it.
  EXPECT_EQ(nelva::RaycastFinder::MainCamera(), nullptr);
  auto& counting = *game.Find<CountingFinder>("Counting");
  // Drops what was written up to here, so that the check covers just the frames without a camera.
  counting.calls.clear();
  game.Frame(3);
  // Not even "not" is written: without a camera the finders skip the cast and its hooks
  // altogether, which differs from a cast that meets nothing.
  EXPECT_TRUE(counting.calls.empty());
  EXPECT_TRUE(recorder.log.empty());
}

}  // namespace
