/*
 * Checks the popup that two pins, Land and Sea, share for their destinations. Raising Chosen with
 * a place opens the popup, or hands the place to the one already open, which shows the place's
 * progress as text and as a filled bar. The popup's travel control raises EnqueueState with the
 * state to go to. Hiding the pin whose destination is shown closes the popup, and the pin that is
 * left can open it again.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/shell/environments/pin_behaviour.h"
#include "game/shell/environments/ui_environment.h"
#include "shell_game.h"

namespace shell_test {
namespace {

/// Hears the state requests.
struct Requests : nelva::IGameEventRegisterT<engine::Ref<nelva::GameState>, bool> {
  void OnEventRaised(nelva::GameEventT<engine::Ref<nelva::GameState>, bool>&, engine::Ref<nelva::GameState> state,
                     bool) override {
    // A request without a state is recorded as "none", so it fails the comparison instead of
    // crashing the test.
    asked.push_back(state ? state->Name() : "none");
  }
  Names asked;
};

class DestinationPopupTest : public ShellGame {
 protected:
  void SetUp() override {
    ShellGame::SetUp();
    game.Write("assets/destination.json", R"([{"$type": "GameStateBooleanGameEvent", "$name": "EnqueueState"}])");
    game.Write("templates/views/destination.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "UI_Environment", "_gameItemAvailabilityAsset": "Availability", "hotspotsManager": "Spots",
       "partialText": "./Text", "fill": "./Fill", "OnEnqueuedGameStateChangeRequest": "EnqueueState", "HUD": "Somewhere"}],
      "children": [{"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
                   {"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "Image", "type": "Filled"}]}]})");
    game.Write("scenes/pins.json", R"({"objects": [
      {"name": "LandPin", "components": [{"$type": "PinBehaviour", "OnEnvironmentChosen": {"_Event": "Chosen"},
        "environment": "Land", "UIPopupHudSelection": "Destination"}]},
      {"name": "SeaPin", "components": [{"$type": "PinBehaviour", "OnEnvironmentChosen": {"_Event": "Chosen"},
        "environment": "Sea", "UIPopupHudSelection": "Destination"}]}]})");
  }
  void Choose(const std::string& place) {
    Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(Item<nelva::EnvironmentGameItem>(place));
    game.Frame(3);
  }
  std::string Shown() { return On<engine::Text>("Destination", "Text")->text; }
};

TEST_F(DestinationPopupTest, APinOpensThePopupOnceAnotherReusesItTheTravelControlAsksOnceAndAGonePinClosesIt) {
  Start(R"({"parserVersion": 1, "activeHotspots": ["h1", "h6"]})");
  game.Load("pins", engine::LoadSceneMode::Additive);
  Choose("Land");
  auto* popup = On<nelva::UI_Environment>("Destination");
  ASSERT_NE(popup, nullptr);
  // Of the saved h1 and h6, one counts for each place: 1 of Land's 5 gives the fill of 0.2, and 1
  // of Sea's 4 gives the text checked after the switch.
  EXPECT_EQ(Shown(), "1 / 5");
  EXPECT_FLOAT_EQ(On<engine::ui::Image>("Destination", "Fill")->fillAmount, 0.2f);

  Choose("Sea");
  EXPECT_EQ(On<nelva::UI_Environment>("Destination"), popup) << "the open popup is shown the other destination";
  EXPECT_EQ(Shown(), "1 / 4");

  Requests requests;
  Asset<nelva::GameStateBooleanGameEvent>("EnqueueState")->RegisterListener(&requests);
  popup->ChangeToHUD();
  // The second call stands for a double press and must add no request to the list.
  popup->ChangeToHUD();
  // The listener is a local of this test, so it has to leave the event before it goes out of
  // scope.
  Asset<nelva::GameStateBooleanGameEvent>("EnqueueState")->UnregisterListener(&requests);
  EXPECT_EQ(requests.asked, (Names{"Somewhere"}));

  // The pins go with the globe, and the popup with them.
  game.FindObject("SeaPin")->SetActive(false);
  game.Frame(3);
  EXPECT_EQ(View("Destination"), nullptr);
  Choose("Land");
  EXPECT_NE(On<nelva::UI_Environment>("Destination"), nullptr) << "a pin still shown opens it afresh";
}

}  // namespace
}  // namespace shell_test
