/*
 * Checks the order in which a change between day and night runs its shader blend, swaps the tagged
 * objects and moves the current phase. The fixture writes assets and a scene as JSON, starts a
 * TestGame on them and keeps the manager it finds there. A test then starts the flow, raises the
 * request event and steps frames, reading the outcome from the manager, the objects' active flags
 * and a global shader value. The blend time is the test parameter, so expected values are written
 * in terms of it. The last test stands outside the fixture and looks at the toggle with no flow
 * running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/toggle.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/items/tags/tags_component.h"
#include "game/register_game_types.h"
#include "game/world/daynight/day_night_manager.h"
#include "game/world/daynight/day_night_toggle.h"
#include "support/test_game.h"

namespace {

// Builds the JSON of one sequence item whose event calls `method` on the DayNight object. With
// autocomplete false the sequence stays at the item until the manager moves it on; with true it
// goes on by itself. The method name is pasted in unescaped, so it has to be a plain identifier.
std::string Step(const char* method, bool autocomplete) {
  return std::string(R"({"_autocomplete": )") + (autocomplete ? "true" : "false") +
         R"(, "_event": {"_callbacks": [{"target": "DayNight", "method": ")" + method + R"("}]}})";
}

// A day and night flow as the game has it (its initialise and start steps wait for the manager, the end of its
// sequence raises the phase), and two tagged objects: a day animal and a night animal.
class DayNightTest : public ::testing::TestWithParam<float> {
 protected:
  // The JSON below names its types by "$type", so they have to be registered before a game reads
  // it.
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // The parameter goes in as the blend's "time", for example 2.0f as 2.000000. The tests read
    // the curve as a straight rise from 0 to 1, so its middle is 0.5.
    game.Write("assets/daynight.json", R"([
      {"$type": "GameStateGameEvent", "$names": ["Loaded", "Initialized", "Started", "Finished", "Unloaded", "Request"]},
      {"$type": "GameStateBooleanGameEvent", "$name": "Enqueued"},
      {"$type": "GameEvent", "$names": ["NextStep", "Reset"]},
      {"$type": "BoolGameEvent", "$names": ["DayRequest", "DayNightChanged"]},
      {"$type": "GameState", "$names": ["Day", "Night"], "passThroughLoading": true, "passThroughFinishing": true,
       "passThroughUnloading": true},
      {"$type": "DayNightTransitionConfig", "$name": "Blend", "time": )" +
                                           std::to_string(GetParam()) + R"(, "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
      {"$type": "TagAsset", "$names": ["DayObjects", "DayColliders", "NightObjects", "NightColliders", "Savanna"]},
      {"$type": "TagsGameEvent", "$names": ["Off", "On", "WithdrawOn", "WithdrawOff", "DefaultOn", "DefaultOff",
                                           "DropDefaultOn", "DropDefaultOff", "Changed"]},
      {"$type": "TagManagerAsset", "$name": "Tags", "OnTagsDeactivationRequest": {"_Event": "Off"},
       "OnTagsActivationRequest": {"_Event": "On"}, "OnRemoveTagsFromActivesRequest": {"_Event": "WithdrawOn"},
       "OnRemoveTagsFromInactivesRequest": {"_Event": "WithdrawOff"},
       "AddTagsToDefaultEnabledEvent": {"_Event": "DefaultOn"}, "AddTagsToDefaultDisabledEvent": {"_Event": "DefaultOff"},
       "RemoveTagsFromDefaultEnabledEvent": {"_Event": "DropDefaultOn"},
       "RemoveTagsFromDefaultDisabledEvent": {"_Event": "DropDefaultOff"}, "OnResetTagRequest": {"_Event": "Reset"},
       "OnTagsChanged": "Changed", "defaultEnabledTagAssets": ["Savanna"]}
    ])");
    // The order is the flow itself: the old phase finishes and unloads before the next one loads,
    // initialises and starts. Those five steps wait for the manager; the three that close the
    // sequence complete by themselves.
    const std::string steps = Step("TryToFinishState", false) + "," + Step("TryToUnloadState", false) + "," +
                              Step("TryToLoadState", false) + "," + Step("TryToInitializeState", false) + "," +
                              Step("TryToStartState", false) + "," + Step("StopNavigating", true) + "," +
                              Step("CheckForEnqueuedStatesChanges", true) + "," + Step("ChangeFinished", true);
    // Zebra and Lion share the tag Savanna, which is enabled by default, so what tells them apart
    // is the collider tag of their phase. Neither has an object tag, so their active flags follow
    // the collider tags.
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "DayNight", "components": [{"$type": "Sequence", "_items": [)" +
                                       steps + R"(]},
        {"$type": "DayNightManager", "OnGameStateLoaded": "Loaded", "OnGameStateInitialized": "Initialized",
         "OnGameStateStarted": "Started", "OnGameStateFinished": "Finished", "OnGameStateUnloaded": "Unloaded",
         "OnGameStateChangeRequest": {"_Event": "Request"}, "OnEnqueuedGameStateChangeRequest": {"_Event": "Enqueued"},
         "OnNextStepGameState": {"_Event": "NextStep"}, "_defaultInitial": "Day", "changeStateSequence": "DayNight",
         "OnDayActivationRequest": {"_Event": "DayRequest"}, "OnDayNightChanged": "DayNightChanged",
         "AddTagsToDefaultDisabled": "DefaultOff", "RemoveTagsFromDefaultDisabled": "DropDefaultOff",
         "config": "Blend", "OnGameStateChangeRequestEvt": "Request", "day": "Day", "night": "Night",
         "tagsPerGameState": [{"state": "Day", "objectTag": "DayObjects", "colliderTag": "DayColliders"},
                              {"state": "Night", "objectTag": "NightObjects", "colliderTag": "NightColliders"}]}]},
      {"name": "Zebra", "components": [{"$type": "TagsComponent", "manager": "Tags", "OnTagsChanged": {"_Event": "Changed"},
        "tagAssets": ["Savanna", "DayColliders"]}]},
      {"name": "Lion", "components": [{"$type": "TagsComponent", "manager": "Tags", "OnTagsChanged": {"_Event": "Changed"},
        "tagAssets": ["Savanna", "NightColliders"]}]},
      {"name": "Switch", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Toggle"},
        {"$type": "SelectableTagsComponent", "manager": "Tags", "OnTagsChanged": {"_Event": "Changed"},
         "tagAssets": ["Savanna"], "selectable": "Switch"},
        {"$type": "DayNightToggle", "OnDayNightChanged": {"_Event": "DayNightChanged"}, "day": "Day",
         "toggle": "Switch", "stateToBeActive": ["Day", "Night"], "selectable": "Switch"},
        {"$type": "DayNightActivationButton", "onDayNightChanged": {"_Event": "DayNightChanged"}, "selectable": "Switch",
         "toogle": "Switch"}]}
    ]})");
    game.Start();
    // The tag manager is an asset, so it can be looked up once the game has started, and it is
    // initialised before the scene brings in the components that refer to it.
    game.Asset<nelva::TagManagerAsset>("Tags")->Init();
    game.Load("main");
    manager = game.Find<nelva::DayNightManager>("DayNight");
  }

  // Reads the object's own active flag. The lookup also has to find hidden objects, since Lion is
  // asked for while it is off; a wrong name would dereference null.
  bool Shows(const char* name) { return game.FindObject(name)->ActiveSelf(); }
  // Reads 0 for full day and 1 for full night, from the shader globals that materials see and not
  // from the manager.
  float Blend() { return engine::ShaderGlobals::Current().GetFloat(nelva::DayNightManager::SwitchNight); }

  testing_support::TestGame game;
  nelva::DayNightManager* manager = nullptr;
};

// The blend runs the curve in one second (a time above 1 still ends within a second, using only the start of the
// curve), and only then do the phases' tags swap, the collider tags of both being off meanwhile; a request for the
// phase that runs changes nothing. The switch can be used once a phase has started.
TEST_P(DayNightTest, TheBlendRunsBeforeTheTagsSwap) {
  manager->InitGameFlow();
  game.Frame(70);
  ASSERT_TRUE(manager->IsDay());
  EXPECT_TRUE(Shows("Zebra"));
  EXPECT_FALSE(Shows("Lion"));
  EXPECT_FLOAT_EQ(Blend(), 0);
  EXPECT_TRUE(game.Find<engine::ui::Toggle>("Switch")->interactable);

  manager->TryToSetDayOrNight(true);  // it is day already
  // A null next state means that the request was dropped at once and did not wait in a queue.
  EXPECT_EQ(manager->NextState(), nullptr);

  // The argument answers "is it to be day", so false asks for night. The 30 and 40 frames that
  // follow must together outlast the one second blend.
  game.Asset<nelva::BoolGameEvent>("DayRequest")->Raise(false);
  game.Frame(30);
  // A lower bound, 0.3 for time 1 and 0.15 for time 2, because the finish and unload steps may use
  // some frames before the blend begins.
  EXPECT_GT(Blend(), 0.3f / GetParam());
  EXPECT_FALSE(Shows("Zebra")) << "while the phases change, every collider tag is off";
  EXPECT_FALSE(Shows("Lion"));
  game.Frame(40);
  EXPECT_FALSE(manager->IsDay());
  EXPECT_NEAR(Blend(), 1 / GetParam(), 1e-4f) << "the curve's end at time 1, its middle at time 2";
  EXPECT_FALSE(Shows("Zebra"));
  EXPECT_TRUE(Shows("Lion"));
}

// Without its blend a change logs an error naming the manager and switches at once; the day and night flow goes on.
TEST_P(DayNightTest, WithoutItsBlendAChangeSwitchesAtOnceWithAnError) {
  // Cleared before the flow starts, so the first phase is reached without a blend too, and 20
  // frames are enough where the test above waits 70.
  manager->config = nullptr;
  manager->InitGameFlow();
  game.Frame(20);
  ASSERT_TRUE(manager->IsDay());
  game.Asset<nelva::BoolGameEvent>("DayRequest")->Raise(false);
  game.Frame(20);
  EXPECT_TRUE(game.Logged("DayNight (DayNightManager) has no config to blend day and night", engine::LogLevel::Error));
  EXPECT_FALSE(manager->IsDay());
  // The value is 1 for both parameters: with no config there is no curve to stop halfway, unlike
  // the blend of time 2 above, which ends at 0.5.
  EXPECT_FLOAT_EQ(Blend(), 1);
  EXPECT_TRUE(Shows("Lion"));
}

// Time 1 uses the whole curve and time 2 is cut off at its middle, so the pair covers both ways in
// which a blend can end.
INSTANTIATE_TEST_SUITE_P(Times, DayNightTest, ::testing::Values(1.0f, 2.0f));

// The scene has a toggle for the state Day but no manager and no change event, so Day cannot start
// and the toggle must hold itself back. DayNightTest shows the other side, where the same kind of
// toggle is interactable once day has started.
TEST(DayNightToggleAlone, IsNotInteractableBeforeOneOfItsStatesStarted) {
  // This test has no fixture to register the types for it. In a full run the call repeats the one
  // made by DayNightTest, so registering has to bear being done twice.
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  game.Write("assets/states.json", R"([{"$type": "GameState", "$name": "Day"}])");
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "Switch", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Toggle"},
      {"$type": "SelectableTagsComponent", "selectable": "Switch", "tagAssets": []},
      {"$type": "DayNightToggle", "day": "Day", "toggle": "Switch", "stateToBeActive": ["Day"], "selectable": "Switch"}]}
  ]})");
  game.Start();
  game.Load("main");
  EXPECT_FALSE(game.Find<engine::ui::Toggle>("Switch")->interactable);
}

}  // namespace
