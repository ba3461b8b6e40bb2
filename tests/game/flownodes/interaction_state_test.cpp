// Interaction states: controls that run their authored callbacks in some states and a reaction of the state in
// others, rewired at every change of state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/flownodes/interaction/interaction_state_asset.h"
#include "game/register_game_types.h"
#include "game/world/input/touchable.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using Calls = std::vector<std::string>;

/// Notes which of the controls' callbacks ran.
class Probe : public engine::Component {
 public:
  // Registering Note under its name lets the JSON callbacks below reach it through "method":
  // "Note".
  static void Describe(engine::TypeBuilder<Probe>& type) { type.Base<engine::Component>().Method("Note", &Probe::Note); }
  void Note(std::string what) { calls.push_back(what); }
  Calls calls;
};

// Builds one entry for an _interactionList: Reaction("Guided", "first") gives an item for state
// Guided whose callback calls Note("first") on the Probe object. Both arguments are pasted into
// the JSON unescaped, so they must not contain quotes or backslashes.
std::string Reaction(const char* state, const char* note) {
  return std::string(R"({"stateToReact": ")") + state +
         R"(", "reactionToState": {"_type": "CALLBACK_LIST", "_callbacks": [{"target": "Probe", "method": "Note", "arg": ")" +
         note + R"("}]}})";
}

class InteractionStateTest : public ::testing::Test {
 protected:
  // Type registration happens once for the suite, while SetUp builds a new game and scene for each
  // test.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<Probe>("Test.Probe");
  }

  void SetUp() override {
    // Free is the default state, so a control with no item for Free should run its authored
    // callbacks right after loading.
    game.Write("assets/states.json", R"([
      {"$type": "InteractionStateIdAsset", "$names": ["Free", "Guided", "Other"]},
      {"$type": "OnInteractionStateChangedGameEvent", "$name": "StateChanged"},
      {"$type": "InteractionStateAsset", "$name": "States", "_defaultState": "Free",
       "OnInteractionStateChanged": {"_Event": "StateChanged"}}
    ])");
    // The four controls share this list, so an "authored" entry in the probe means that the
    // pressed control ran its own callbacks and not a reaction.
    const std::string authored = R"([{"target": "Probe", "method": "Note", "arg": "authored"}])";
    // Play has two items for Guided and one for Other. Stone repeats the wiring on a touchable.
    // Odd reacts to the default state itself, and Shared carries two handles that both rewire one
    // button.
    game.Write("scenes/main.json", R"({"objects": [{"name": "Probe", "components": [{"$type": "Test.Probe"}]},
      {"name": "Play", "components": [{"$type": "RectTransform"}, {"$type": "Button", "onClick": )" +
                                       authored + R"(},
        {"$type": "ButtonInteractionStateHandle", "_interactionStateAssetProvider": "States", "_buttonToSet": "Play",
         "_interactionList": [)" + Reaction("Guided", "first") +
                                       ", " + Reaction("Other", "other") + ", " + Reaction("Guided", "second") + R"(]}]},
      {"name": "Stone", "components": [{"$type": "ActionTouchable", "_onTouch": )" +
                                       authored + R"(},
        {"$type": "TouchableInteractionStateHandle", "_interactionStateAssetProvider": "States", "_touchableToSet": "Stone",
         "_interactionList": [)" + Reaction("Guided", "stone") +
                                       R"(]}]},
      {"name": "Odd", "components": [{"$type": "RectTransform"}, {"$type": "Button", "onClick": )" +
                                       authored + R"(},
        {"$type": "ButtonInteractionStateHandle", "_interactionStateAssetProvider": "States", "_buttonToSet": "Odd",
         "_interactionList": [)" + Reaction("Free", "free") +
                                       R"(]}]},
      {"name": "Shared", "components": [{"$type": "RectTransform"}, {"$type": "Button", "onClick": )" +
                                       authored + R"(},
        {"$type": "ButtonInteractionStateHandle", "_interactionStateAssetProvider": "States", "_buttonToSet": "Shared",
         "_interactionList": [)" + Reaction("Guided", "one") +
                                       R"(]},
        {"$type": "ButtonInteractionStateHandle", "_interactionStateAssetProvider": "States", "_buttonToSet": "Shared",
         "_interactionList": [)" + Reaction("Guided", "two") +
                                       ", " + Reaction("Other", "other") +
                                       R"(]}]}
    ]})");
    game.Start();
    game.Load("main");
    probe = game.Find<Probe>("Probe");
    states = game.Asset<nelva::InteractionStateAsset>("States");
  }

  // Goes through the event asset that States names, so the handles are rewired the way they are in
  // a scene. A null name raises the event with an empty reference, which the missing-state test
  // relies on.
  void Change(const char* state) {
    game.Asset<nelva::OnInteractionStateChangedGameEvent>("StateChanged")
        ->Raise(Ref<nelva::InteractionStateIdAsset>(state ? game.Asset<nelva::InteractionStateIdAsset>(state) : nullptr));
  }
  // Clears the probe first, so the result holds just the notes of this press, in call order. The
  // control must name an object with either a Button or an ActionTouchable, because the second
  // lookup is used without a check.
  Calls Press(const char* control) {
    probe->calls.clear();
    if (auto* button = game.Find<engine::ui::Button>(control)) {
      button->Click();
    } else {
      game.Find<nelva::ActionTouchable>(control)->TouchReaction(engine::RaycastHit{});
    }
    return probe->calls;
  }

  testing_support::TestGame game;
  Probe* probe = nullptr;
  nelva::InteractionStateAsset* states = nullptr;
};

// The rows share one game, so their order matters: each change starts from the state that the row
// before left. The last row returns to Guided after Other and Free, which would expose reactions
// lost or added twice during rewiring.
TEST_F(InteractionStateTest, APressRunsTheStatesReactionsOnceEachOrTheAuthoredCallbacksInOtherStates) {
  const struct {
    const char* state;
    const char* control;
    Calls ran;
  } cases[] = {
      {nullptr, "Play", {"authored"}},
      {"Guided", "Play", {"first", "second"}},  // two items for the state: each reaction once a press
      {"Guided", "Stone", {"stone"}},
      {"Other", "Play", {"other"}},
      {"Other", "Stone", {"authored"}},
      {"Free", "Play", {"authored"}},
      {"Free", "Stone", {"authored"}},
      {"Guided", "Play", {"first", "second"}},
  };
  for (const auto& c : cases) {
    // The first row raises no event and so tests the wiring made at start-up for the default
    // state.
    if (c.state) Change(c.state);
    EXPECT_EQ(Press(c.control), c.ran) << (c.state ? c.state : "at start") << " " << c.control;
    // A second press in the same state must give the same notes: a reaction is neither used up by
    // a press nor added again.
    EXPECT_EQ(Press(c.control), c.ran) << "pressed again";
  }
  EXPECT_EQ(game.Errors(), 0);
}

// Odd's only item is for Free, the state at start-up. Its authored callbacks are held off there
// and the listed reaction does not run either, so the press notes nothing and logs an error
// instead.
TEST_F(InteractionStateTest, AnItemForTheDefaultStateSilencesTheControlThereAndLogsThePress) {
  EXPECT_EQ(Press("Odd"), Calls{});
  EXPECT_TRUE(game.Logged("Used interactfromstate when no one is available. This should not happen.", engine::LogLevel::Error));
  // Odd has no item for Guided, so leaving Free gives the button its authored callbacks back.
  Change("Guided");
  EXPECT_EQ(Press("Odd"), Calls{"authored"});
}

// The first handle on Shared reacts to Guided only, the second to Guided and Other. Going from
// Guided to Other therefore releases one hold and keeps the other; just Free, which neither lists,
// may bring "authored" back.
TEST_F(InteractionStateTest, TwoHandlersOnOneControlKeepItsAuthoredCallbacksOffWhileEitherReacts) {
  const struct {
    const char* state;
    Calls ran;
  } cases[] = {
      {"Guided", {"one", "two"}}, {"Other", {"other"}},  // the first lets go; the second still holds the authored ones off
      {"Free", {"authored"}},     {"Guided", {"one", "two"}}, {"Free", {"authored"}},
  };
  for (const auto& c : cases) {
    Change(c.state);
    EXPECT_EQ(Press("Shared"), c.ran) << c.state;
  }
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(InteractionStateTest, AMissingStateChangesNothingAndAHandlerEnabledLaterIsWiredForTheCurrentState) {
  Change("Guided");
  // An empty state must not reset to the default: the current state stays Guided, not Free.
  Change(nullptr);
  EXPECT_EQ(states->CurrentState()->Name(), "Guided");

  engine::SceneObject* play = game.FindObject("Play");
  // Play was last wired for Guided and is inactive when the state becomes Free. If enabling did
  // not wire it afresh, the press would still note "first" and "second".
  play->SetActive(false);
  Change("Free");
  play->SetActive(true);
  EXPECT_EQ(Press("Play"), Calls{"authored"});
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
