/*
 * Checks how a chosen travel destination becomes an open scene, how that scene is closed again,
 * and how other objects react on the way. The fixture plays the part of the game flow: it raises
 * the choice events and the loaded and unloaded events of a state, and the EnvironmentLoader in
 * the main scene answers them through the preloader of the GameManager. The results are read from
 * the list of open scenes, the loader's fields and a count of background unloads. Further tests
 * cover the configuration's lookups, objects that show or hide on events, animation callbacks, and
 * the placing of a loaded camp before the camera.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/simulated_tracking.h"
#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_value_events.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/environment/environment_loader.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using engine::Vector3;
using nelva::BackgroundsConfig;
using nelva::EnvironmentGameItem;
using nelva::EnvironmentLoader;
using nelva::GameState;

/// A component that counts the calls of its described method, for callback lists.
class Counter : public engine::Component {
 public:
  // Describing Count as a method is what lets a callback list in JSON call it by the name "Count".
  static void Describe(engine::TypeBuilder<Counter>& type) { type.Base<engine::Component>().Method("Count", &Counter::Count); }
  void Count() { ++count; }
  int count = 0;
};

/// Counts the raises of an event without arguments.
class RaiseCounter : public nelva::IGameEventRegister {
 public:
  // The event is ignored, so one counter should listen to one event if its count is to mean
  // anything.
  void OnEventRaised(nelva::GameEvent&) override { ++count; }
  int count = 0;
};

// Savanna and Arctic are whole destinations; NoBoard lacks its board scene. A second environment named
// "Savanna" stands last in the configuration, to show that lookups take the first.
const char* const kAssets = R"([
  {"$type": "EnvironmentGameItem", "$name": "Savanna", "name": "Savanna",
   "campSceneName": "savanna_camp", "boardSceneName": "savanna_board"},
  {"$type": "EnvironmentGameItem", "$name": "Arctic", "name": "Arctic",
   "campSceneName": "arctic_camp", "boardSceneName": "arctic_board"},
  {"$type": "EnvironmentGameItem", "$name": "NoBoard", "name": "NoBoard", "campSceneName": "savanna_camp"},
  {"$type": "EnvironmentGameItem", "$name": "SavannaAgain", "name": "Savanna",
   "campSceneName": "savanna_camp", "boardSceneName": "savanna_board"},
  {"$type": "BackgroundsConfig", "$name": "Backgrounds", "environment": ["Savanna", "Arctic", "SavannaAgain"],
   "positionOfPortal": [0.2, -0.4, 1.5]},
  {"$type": "BackgroundsConfig", "$name": "Defaults"},

  {"$type": "EnvironmentGameItemGameEvent", "$name": "EnvironmentChosen"},
  {"$type": "GameEvent", "$name": "BoardChosen"}, {"$type": "GameEvent", "$name": "CampChosen"},
  {"$type": "GameEvent", "$name": "CampFromBoard"}, {"$type": "GameEvent", "$name": "BackgroundUnloaded"},
  {"$type": "GameStateGameEvent", "$name": "StateLoaded"}, {"$type": "GameStateGameEvent", "$name": "StateUnloaded"},
  {"$type": "GameState", "$name": "Board"}, {"$type": "GameState", "$name": "Camp"}, {"$type": "GameState", "$name": "Other"},
  {"$type": "GameEvent", "$name": "NextStep"},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadRequested"},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadFinished"},
  {"$type": "ScenePreloadStringGameEvent", "$name": "PreloadActivated"},
  {"$type": "ScenePreloadProgressGameEvent", "$name": "PreloadProgress"},
  {"$type": "GameManager", "$name": "Manager", "_scenePreloadRequestedEvt": "PreloadRequested",
   "_scenePreloadFinishedEvt": "PreloadFinished", "_scenePreloadActivatedEvt": "PreloadActivated",
   "_scenePreloadProgressEvt": "PreloadProgress"},

  {"$type": "TransformGameEvent", "$name": "PortalSceneLoaded"}, {"$type": "TransformGameEvent", "$name": "ArenaSceneLoaded"},
  {"$type": "com.ZEK.GameEvents.Vector3GameEvent", "$name": "PortalInstantiated"},
  {"$type": "com.ZEK.GameEvents.Vector3GameEvent", "$name": "ArenaInstantiated"},
  {"$type": "com.ZEK.GameEvents.Vector3GameEvent", "$name": "BackgroundLoaded"},
  {"$type": "StringGameEvent", "$name": "BackgroundChosen"}, {"$type": "GameEvent", "$name": "TutorialReset"},

  {"$type": "AnimationClip", "$name": "Calls", "length": 0.5,
   "events": [{"time": 0.1, "method": "ReceiveCallback"}, {"time": 0.2, "method": "ReceiveCallbackById", "arg": 2},
              {"time": 0.3, "method": "ReceiveCallbackById", "arg": 3}]},
  {"$type": "AnimatorController", "$name": "Caller",
   "layers": [{"name": "Base", "states": {"Calling": {"clip": "Calls", "loop": false}}}]}
])";

// The loader reacts to the states Board and Camp but not to Other. The camera lies two levels
// below Origin with a yaw of 40 and a pitch of 10, so a test can tell whether the origin takes
// over the yaw alone. Animated starts inactive, which keeps its clip from playing before its test,
// and its listener has the id 2 to set it apart from the event for id 3.
const char* const kMain = R"({"objects": [
  {"name": "Loader", "components": [{"$type": "EnvironmentLoader", "stateToReactTo": ["Board", "Camp"],
    "OnGameStateEvent": {"_Event": "StateLoaded"}, "OnNextStepGameState": "NextStep", "manager": "Manager",
    "loadMode": "Additive", "OnEnvironmentChosen": {"_Event": "EnvironmentChosen"},
    "OnBoardChosen": {"_Event": "BoardChosen"}, "OnCampChosen": {"_Event": "CampChosen"},
    "OnBackgroundUnloaded": "BackgroundUnloaded", "OnGameStateUnloaded": {"_Event": "StateUnloaded"},
    "OnPressedCampFromBoard": {"_Event": "CampFromBoard"}}]},
  {"name": "Origin", "children": [{"name": "Offset", "children": [{"name": "Camera", "position": [0.3, 1.2, -1],
    "rotation": [10, 40, 0], "components": [{"$type": "Camera", "isMain": true}]}]}]},
  {"name": "Placer", "components": [{"$type": "BackgroundManager", "config": "Backgrounds",
    "OnArenaSceneLoaded": {"_Event": "ArenaSceneLoaded"}, "OnPortalSceneLoaded": {"_Event": "PortalSceneLoaded"}}]},
  {"name": "HiddenOnPortal", "components": [{"$type": "DeactivateOnBackgroundInstantiated",
    "OnPortalInstantiated": {"_Event": "PortalInstantiated"}, "OnArenaInstantiated": {"_Event": "ArenaInstantiated"}}]},
  {"name": "HiddenOnChoice", "components": [{"$type": "TurnOffObjectOnBackgroundChosen",
    "OnBackgroundChosen": {"_Event": "BackgroundChosen"}}]},
  {"name": "ShownOnLoad", "components": [{"$type": "TurnOnObjectOnBackgroundLoaded",
    "OnBackgroundLoaded": {"_Event": "BackgroundLoaded"}}]},
  {"name": "ShownOnReset", "components": [{"$type": "ActivateOnTutorialReset",
    "OnTutorialReset": {"_Event": "TutorialReset"}, "active": true}]},
  {"name": "HiddenOnReset", "components": [{"$type": "ActivateOnTutorialReset",
    "OnTutorialReset": {"_Event": "TutorialReset"}, "active": false}]},
  {"name": "Animated", "active": false, "components": [{"$type": "Animator", "controller": "Caller"},
    {"$type": "AnimationListenerCallback", "id": 2,
     "OnAnimationEventCalled": [{"target": "Animated", "component": "Test.EnvironmentCounter", "method": "Count"}]},
    {"$type": "Test.EnvironmentCounter"}]}
]})";

// Stands in for the flow: the helpers raise the events that a running game would raise, so a test
// decides the order of choosing, loading and unloading by itself.
class EnvironmentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    // The scene uses this name twice, as the component's "$type" and as the "component" of the
    // callback's target, so the three have to stay the same.
    engine::Register<Counter>("Test.EnvironmentCounter");
  }

  void SetUp() override {
    game.Write("assets/environment.json", kAssets);
    game.Write("scenes/main.json", kMain);
    // These scenes hold a bare root, as the loader's tests ask whether a scene is open and not
    // what is in it.
    for (const char* scene : {"savanna_camp", "savanna_board", "arctic_camp", "arctic_board"}) {
      game.Write(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Root"}]})");
    }
    // The root stands away from the world's origin on purpose: at (4, 0, 6) a test can see whether
    // the placing moved the content or the AR origin. Its controller announces the scene on
    // PortalSceneLoaded, which the Placer in the main scene listens to.
    game.Write("scenes/placed_camp.json", R"({"objects": [{"name": "CampRoot", "position": [4, 0, 6],
      "components": [{"$type": "PortalPositionController", "_onSceneLoaded": "PortalSceneLoaded"}]}]})");
    game.Start();
    // The tracking service is set before the scene loads, so that components can find it as they
    // wake. The rig can be set only after the load, since it consists of objects from that scene.
    game.Engine().SetService<device::Tracking>(&tracking);
    game.Load("main");
    tracking.SetRig(*game.FindObject("Origin"), *game.Find<engine::Camera>("Origin/Offset/Camera"));
    game.Asset<nelva::GameEvent>("BackgroundUnloaded")->RegisterListener(&unloads);
  }
  // Members are destroyed in reverse order and `unloads` is the last, so it goes before the game.
  // Without this call the event would for a while keep a pointer to a dead listener.
  void TearDown() override { game.Asset<nelva::GameEvent>("BackgroundUnloaded")->UnregisterListener(&unloads); }

  EnvironmentLoader& Loader() { return *game.Find<EnvironmentLoader>("Loader"); }
  Ref<GameState> State(const char* name) { return game.Asset<GameState>(name); }
  // Fits events without arguments; the events that carry a value are raised through their own
  // types.
  void Raise(const char* event) { game.Asset<nelva::GameEvent>(event)->Raise(); }
  void Choose(const char* environment) {
    game.Asset<nelva::EnvironmentGameItemGameEvent>("EnvironmentChosen")
        ->Raise(Ref<EnvironmentGameItem>(game.Asset<EnvironmentGameItem>(environment)));
  }
  /// The flow's loaded event for `state`, then frames until the preloader is idle.
  void Load(const char* state) {
    game.Asset<nelva::GameStateGameEvent>("StateLoaded")->Raise(State(state));
    const nelva::GameManager& manager = *game.Asset<nelva::GameManager>("Manager");
    // The limit of 60 frames lets a load that does not end fail at the caller's next expectation,
    // where an open loop would hang the test run.
    for (int frame = 0; frame < 60; ++frame) {
      game.Frame();
      // The check comes after the frame, so at least one frame runs even if the loader ignored the
      // state. That gives a wrong load, as in the case of Other, a chance to show itself. Both
      // conditions count, because a load may still be queued while none is running.
      if (!manager.isLoadingScene() && manager.pendingLoads.empty()) break;
    }
  }
  // Takes the state itself and not its name, so that a test can also pass a null state.
  void Unload(Ref<GameState> state) { game.Asset<nelva::GameStateGameEvent>("StateUnloaded")->Raise(state); }
  bool Open(const char* scene) { return game.Engine().scenes.IsOpen(scene); }

  desktop::SimulatedTracking tracking;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
  RaiseCounter unloads;
};

TEST_F(EnvironmentTest, TheConfigurationFindsDestinationsByNameAndHalvesItsScales) {
  const BackgroundsConfig& config = *game.Asset<BackgroundsConfig>("Backgrounds");
  const BackgroundsConfig& defaults = *game.Asset<BackgroundsConfig>("Defaults");
  EXPECT_FLOAT_EQ(defaults.ArenaMinScale(), 0.025f);
  EXPECT_FLOAT_EQ(defaults.ArenaMaxScale(), 0.1f);
  // The initial scale is the middle of the range: (0.025 + 0.1) / 2 = 0.0625.
  EXPECT_FLOAT_EQ(defaults.ArenaInitialScale(), 0.0625f);
  EXPECT_EQ(defaults.PositionOfPortal(), Vector3(0));
  EXPECT_EQ(config.PositionOfPortal(), Vector3(0.2f, -0.4f, 1.5f));
  // Both environments named "Savanna" are kept; a double name does not drop an entry.
  EXPECT_EQ(config.Environment().size(), 3u);

  struct Case {
    const char* name;
    int index;
    const char* found;
  };
  // Names are compared exactly, so "savanna" in lower case is not found. A name that is not found
  // gives the index -1, and ExistsBackground agrees with the index in each case.
  for (const Case& c : {Case{"Savanna", 0, "Savanna"}, Case{"Arctic", 1, "Arctic"}, Case{"savanna", -1, nullptr},
                        Case{"Moon", -1, nullptr}, Case{"", -1, nullptr}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(config.GetIndexOfBackground(c.name), c.index);
    EXPECT_EQ(config.ExistsBackground(c.name), c.index >= 0);
    // NoBoard is not in this configuration, so if it is still there after the call, the lookup
    // left its output alone. A failed lookup has to set it to null.
    Ref<EnvironmentGameItem> background = game.Asset<EnvironmentGameItem>("NoBoard");  // overwritten either way
    EXPECT_EQ(config.ExistsBackground(c.name, background), c.index >= 0);
    EXPECT_EQ(background.Get(), c.found ? game.Asset<EnvironmentGameItem>(c.found) : nullptr);
  }

  // This is the same asset that `defaults` refers to, so the checks of the default values have to
  // come before these changes. The asset belongs to this test's own game and does not carry over
  // to other tests.
  BackgroundsConfig& changed = *game.Asset<BackgroundsConfig>("Defaults");
  changed.ArenaMinScale(0.1f);
  changed.ArenaMaxScale(0.3f);
  changed.PositionOfPortal({1, 2, 3});
  // Computed from the new limits and not stored: (0.1 + 0.3) / 2 = 0.2.
  EXPECT_FLOAT_EQ(changed.ArenaInitialScale(), 0.2f);
  EXPECT_EQ(changed.PositionOfPortal(), Vector3(1, 2, 3));
}

TEST_F(EnvironmentTest, TheLoaderLoadsTheSceneOfTheChosenKindAndIgnoresIncompleteDestinations) {
  Choose("Savanna");
  Choose("NoBoard");  // ignored: no board scene
  Raise("BoardChosen");
  // The incomplete choice leaves the earlier one in force, and the board scene below is still
  // Savanna's.
  EXPECT_EQ(Loader().currentEnvironment.Get(), game.Asset<EnvironmentGameItem>("Savanna"));
  // The scene name is settled as soon as the kind is chosen, before any state has loaded.
  EXPECT_EQ(Loader().sceneName, "savanna_board");
  Load("Other");  // not the loader's state
  EXPECT_FALSE(Open("savanna_board"));
  Load("Board");
  EXPECT_TRUE(Open("savanna_board"));
  // The loaded name is kept apart from `sceneName`, which a new choice may change while the old
  // scene is still open.
  EXPECT_EQ(Loader().LoadedSceneName(), "savanna_board");

  // No frame runs between this and the checks, so the scene closes and the unloaded event is
  // raised within the unload event itself.
  Unload(State("Board"));
  EXPECT_FALSE(Open("savanna_board"));
  EXPECT_EQ(unloads.count, 1);
  // The same loader has to take a new destination and the other kind after a full round, with
  // nothing left over from the board.
  Choose("Arctic");
  Raise("CampChosen");
  Load("Camp");
  EXPECT_TRUE(Open("arctic_camp"));
  Unload(State("Camp"));
  EXPECT_FALSE(Open("arctic_camp"));
  EXPECT_EQ(unloads.count, 2);
}

// A second camp-from-board choice must not make the camp the scene to unload, which would leave the board loaded.
// Whether the camp is loaded between the two unloads or not, the board goes first.
TEST_F(EnvironmentTest, ChoosingTheCampFromTheBoardUnloadsTheBoardThenTheCamp) {
  struct Case {
    int presses;
    bool campLoadedBetween;
  };
  // A single press is the plain case, and two or three presses try to overwrite the scene to
  // unload. Loading the camp in between adds a second open scene, which must not be mistaken for
  // the board.
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{2, true}, Case{3, true}}) {
    SCOPED_TRACE(std::to_string(c.presses) + (c.campLoadedBetween ? " presses, camp loaded" : " presses"));
    // The cases share one game and one listener, so the count starts afresh for each of them.
    unloads.count = 0;
    Choose("Savanna");
    Raise("BoardChosen");
    Load("Board");
    // Stops the test here if the board did not open, since the later checks that it is closed
    // would then pass without proving anything.
    ASSERT_TRUE(Open("savanna_board"));
    for (int press = 0; press < c.presses; ++press) Raise("CampFromBoard");
    EXPECT_EQ(Loader().sceneName, "savanna_camp");
    // The press moves `sceneName` on to the camp while the board is remembered for the next
    // unload. With two presses the second finds `sceneName` already at the camp and must not copy
    // that over the board.
    EXPECT_EQ(Loader().sceneToUnload, "savanna_board");

    Unload(State("Board"));
    EXPECT_FALSE(Open("savanna_board"));
    // Clearing the name after its use is what lets the following unload go to the camp.
    EXPECT_EQ(Loader().sceneToUnload, "");
    EXPECT_EQ(unloads.count, 1);
    if (c.campLoadedBetween) {
      Load("Camp");
      EXPECT_TRUE(Open("savanna_camp"));
    }
    // Where the camp was not loaded in between, it is closed anyway, so there the count of 2 is
    // what shows that the unload was still answered and announced.
    Unload(State("Camp"));
    EXPECT_FALSE(Open("savanna_camp"));
    EXPECT_EQ(unloads.count, 2);
  }
}

TEST_F(EnvironmentTest, AnUnloadOfAnotherStateOrBeforeAnyChoiceDoesNothing) {
  Unload(State("Board"));  // nothing chosen yet
  EXPECT_EQ(unloads.count, 0);

  Choose("Savanna");
  Raise("BoardChosen");
  Load("Board");
  // Neither a null state nor one outside the loader's list may close the board or announce an
  // unload.
  for (const Ref<GameState>& state : {Ref<GameState>(), State("Other")}) {
    Unload(state);
    EXPECT_TRUE(Open("savanna_board"));
    EXPECT_EQ(unloads.count, 0);
  }
  // A choice of kind while the board is shown still unloads the board, the scene that was loaded.
  Raise("CampChosen");
  // The event carries Camp although the board is open. The state just has to be one that the
  // loader reacts to; which scene closes depends on what was loaded.
  Unload(State("Camp"));
  EXPECT_FALSE(Open("savanna_board"));
  EXPECT_EQ(unloads.count, 1);
}

TEST_F(EnvironmentTest, SceneReactionsSwitchTheirObjects) {
  auto shown = [&](const char* path) { return game.FindObject(path)->ActiveSelf(); };
  // The position is the same arbitrary value for the three events, as these components are checked
  // for the raise and not for what it carries.
  auto position = [&](const char* event) { game.Asset<nelva::GameEvents::Vector3GameEvent>(event)->Raise(Vector3(1, 2, 3)); };

  position("ArenaInstantiated");
  EXPECT_FALSE(shown("HiddenOnPortal"));
  // Shown again so that the second event has something to hide; otherwise the check after it would
  // still see the effect of the first.
  game.FindObject("HiddenOnPortal")->SetActive(true);
  position("PortalInstantiated");
  EXPECT_FALSE(shown("HiddenOnPortal"));

  game.Asset<nelva::StringGameEvent>("BackgroundChosen")->Raise(std::string("anything"));
  EXPECT_FALSE(shown("HiddenOnChoice"));

  game.FindObject("ShownOnLoad")->SetActive(false);  // an object that it hid still hears
  position("BackgroundLoaded");
  EXPECT_TRUE(shown("ShownOnLoad"));

  // The two objects share one component type and one event and differ in their "active" flag. This
  // one is hidden beforehand and the other is left visible, so the single raise has to change
  // both.
  game.FindObject("ShownOnReset")->SetActive(false);
  Raise("TutorialReset");
  EXPECT_TRUE(shown("ShownOnReset"));
  EXPECT_FALSE(shown("HiddenOnReset"));
}

TEST_F(EnvironmentTest, AnimationEventsReachTheListenerByMethodAndById) {
  // Activating the object is what starts the clip. The state does not loop, so its events come
  // once and the count stays exact.
  game.FindObject("Animated")->SetActive(true);
  // The frames have to carry the clip past its last event at 0.3 s, or the id that must be ignored
  // would not have been put to the test.
  for (int frame = 0; frame < 40; ++frame) game.Frame();
  // ReceiveCallback at 0.1 s and ReceiveCallbackById(2) at 0.2 s; the event for id 3 is not this listener's.
  EXPECT_EQ(game.Find<Counter>("Animated")->count, 2);
  EXPECT_EQ(game.Errors(), 0);
}

// Not an angle but a distance between unit quaternions: 0 for the same rotation, 1 - cos(a / 2)
// for rotations that are a apart. The absolute value is needed because q and -q are the same
// rotation. For 40 degrees it gives about 0.06, and the limit of 1e-5 used below allows about half
// a degree.
float Angle(engine::Quaternion a, engine::Quaternion b) { return 1.0f - std::abs(glm::dot(a, b)); }

TEST_F(EnvironmentTest, APlacedSceneTurnsTheOriginByTheNegativeCameraYaw) {
  // Additive keeps the main scene open, and with it the Placer that answers the event and the
  // Origin that is turned.
  game.Load("placed_camp", engine::LoadSceneMode::Additive);
  // The camera's yaw of 40 gives -40 for the origin. Its pitch of 10 must not appear, or the world
  // would tilt.
  EXPECT_LT(Angle(game.FindObject("Origin")->Rotation(), engine::maths::Euler({0, -40, 0})), 1e-5f);
}

// The loaded camp scene is shown at the tapped pointer position (camera-local), with the AR origin turned by the
// negative camera yaw.
TEST_F(EnvironmentTest, ALoadedCampSceneIsShownAtTheTappedPointerPosition) {
  game.Load("placed_camp", engine::LoadSceneMode::Additive);
  const engine::SceneObject& camera = *game.FindObject("Origin/Offset/Camera");
  // Expressed in the camera's own space, since the configured portal position is relative to the
  // camera and not to the world.
  const Vector3 seen = camera.InverseTransformPoint(game.FindObject("CampRoot")->Position());
  // The expected point is `positionOfPortal` of the Backgrounds asset. It is reached through
  // several rotations and offsets, so it is compared with a tolerance, while the content's own
  // position below must match exactly.
  EXPECT_LT(glm::distance(seen, Vector3(0.2f, -0.4f, 1.5f)), 1e-4f);
  EXPECT_EQ(game.FindObject("CampRoot")->Position(), Vector3(4, 0, 6));  // the content itself does not move
  EXPECT_LT(Angle(game.FindObject("Origin")->Rotation(), engine::maths::Euler({0, -40, 0})), 1e-5f);
}

}  // namespace
