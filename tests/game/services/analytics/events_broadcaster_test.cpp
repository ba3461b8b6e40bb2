/*
 * Raises the game's own events and checks the record that the analytics side makes of each:
 * navigation, popups, tutorial steps, unlocks and pictures. SetUp loads the scene with a
 * RecordingClient and calls Init, so records arrive in client.added as soon as an event is raised.
 * Time passes only through Wait, which runs frames, so the expected times are sums of the waits in
 * a test. Records depend on earlier events, such as the last state or the chosen destination, so
 * the order of the raises matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics_content.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/flow/tutorial/nv_ftue_small_step.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/services/analytics/analytics_manager_wrapper.h"
#include "game/services/popup_record.h"
#include "game/windows/window_manager.h"
#include "recording_client.h"
#include "support/test_game.h"

namespace {

using device::AnalyticsRecord;
using engine::Ref;
using Text = std::string;

class EventsBroadcasterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/analytics.json", AnalyticsAssets());
    game.Write("assets/items.json", kAnalyticsItems);
    game.Write("scenes/main.json", kAnalyticsScene);
    game.Start().SetService<device::AnalyticsClient>(&client);
    game.Load("main");
    game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();
  }

  template <class E, class A>
  void Raise(const char* event, A* argument) {
    // The event type cannot be deduced and is named by the caller. The argument may be null, which
    // State uses for a step without a state.
    game.Asset<E>(event)->Raise(Ref<A>(argument));
  }
  void State(const char* event, const char* state) {
    Raise<nelva::GameStateGameEvent>(event, state ? game.Asset<nelva::GameState>(state) : nullptr);
  }
  // A second is 60 frames, so Wait(12) runs 720. The added half rounds to the nearest frame, where
  // the bare cast would cut the fraction off.
  void Wait(float seconds) { game.Frame(static_cast<int>(seconds * 60 + 0.5f)); }
  // The reference points into the client's vector and is good only until the next record is added.
  const AnalyticsRecord& Last() {
    EXPECT_FALSE(client.added.empty());
    return client.added.back().record;
  }
  // Throws if the record has no time or holds it as another type than float, which fails the test.
  static float Time(const AnalyticsRecord& record) { return std::get<float>(record.at("time_spent")); }

  RecordingClient client;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
};

TEST_F(EventsBroadcasterTest, NavigationRecordsCarryTheStateLeftAndTheTimeSpentThere) {
  // The flow raises steps without a state (skipped ones) before the first state starts.
  Wait(2);
  State("StateFinished", nullptr);
  State("StateStarted", nullptr);
  Wait(1);
  State("StateStarted", "Menu");
  ASSERT_EQ(client.added.size(), 1u) << "a step without a state makes no record";
  EXPECT_FALSE(Last().contains("location_from"));
  // Three seconds have passed by now, but the comparison is exact: the first navigation has no
  // earlier state to measure from.
  EXPECT_EQ(Time(Last()), 0) << "the first navigation spent no time anywhere";
  Wait(12);
  // The time in Menu ends with this event. The second before Hud starts belongs to neither state,
  // so the record says 12, not 13.
  State("StateFinished", "Menu");
  Wait(1);
  State("StateStarted", "Hud");
  EXPECT_EQ(std::get<Text>(Last().at("location_from")), "Menu");
  EXPECT_EQ(std::get<Text>(Last().at("location_to")), "Hud");
  EXPECT_EQ(std::get<Text>(Last().at("detail")), "Hud");
  EXPECT_NEAR(Time(Last()), 12, 0.05);
}

TEST_F(EventsBroadcasterTest, APopupRecordsItsOpeningAndTheTimeItWasShown) {
  using namespace nelva::trelvix::window_manager;
  const auto popup = PopupRecord(game.Asset<WindowIDAsset>("PhotoPopup"));
  WindowManager& windows = *WindowManager::Instance();
  Wait(2);
  State("StateStarted", "Menu");
  // Menu started at 2 s and the popup opens at 7 s. The opening record holds 2, not the 5 seconds
  // spent in Menu.
  Wait(5);
  windows.OnWindowShown(popup.get());
  EXPECT_EQ(std::get<Text>(Last().at("location_from")), "Menu");
  EXPECT_EQ(std::get<Text>(Last().at("location_to")), "PhotoPopup");
  EXPECT_NEAR(Time(Last()), 2, 0.05) << "the state's start time, sent as it stands";
  Wait(3);
  windows.OnWindowHidden(popup.get());
  // The time is copied from the record itself so that the other fields can be compared exactly;
  // the next check holds it to 3 seconds with a tolerance. From and to are reversed against the
  // opening, while detail still names the popup.
  const AnalyticsRecord hidden{{"event_name", Text("navigation")},
                               {"location_from", Text("PhotoPopup")},
                               {"location_to", Text("Menu")},
                               {"detail", Text("PhotoPopup")},
                               {"time_spent", Time(Last())}};
  EXPECT_EQ(Last(), hidden);
  EXPECT_NEAR(Time(Last()), 3, 0.05);
}

TEST_F(EventsBroadcasterTest, APopupOpenedOverAnotherLeavesTheLowerOnesTimeItsOwn) {
  using namespace nelva::trelvix::window_manager;
  // Both records carry the same window id, so the id alone cannot tell their times apart.
  const auto lower = PopupRecord(game.Asset<WindowIDAsset>("PhotoPopup"));
  const auto upper = PopupRecord(game.Asset<WindowIDAsset>("PhotoPopup"));
  WindowManager& windows = *WindowManager::Instance();
  State("StateStarted", "Menu");
  // A long stay in the state, so that its time could not be mistaken for that of either popup.
  Wait(20);
  windows.OnWindowShown(lower.get());
  Wait(2);
  windows.OnWindowShown(upper.get());
  Wait(3);
  windows.OnWindowHidden(upper.get());
  EXPECT_NEAR(Time(Last()), 3, 0.05);
  // A clock restarted when the upper popup opened would give 3 + 4 = 7 below, and one restarted
  // when it closed would give 4.
  Wait(4);
  windows.OnWindowHidden(lower.get());
  EXPECT_NEAR(Time(Last()), 9, 0.05) << "shown 2 s, covered 3 s, shown again 4 s";
}

TEST_F(EventsBroadcasterTest, TutorialStepsAreReportedByTheNumberAndNameOfTheirAsset) {
  Raise<nelva::FtueStepGameEvent>("StepStarted", game.Asset<nelva::FtueStep>("2.Intro"));
  Wait(4);
  Raise<nelva::FtueStepGameEvent>("StepFinished", game.Asset<nelva::FtueStep>("2.Intro"));
  // The asset's name is split at the dot: "2.Intro" gives the step id 200 and the name Intro. The
  // id has to be held as an integer for the records to be equal.
  const AnalyticsRecord expected{{"event_name", Text("onboarding_step")},
                                 {"onboarding_category", Text("Journey")},
                                 {"step_id", 200},
                                 {"step_name", Text("Intro")},
                                 {"time_spent", std::get<float>(Last().at("time_spent"))}};
  EXPECT_EQ(Last(), expected);
  EXPECT_NEAR(Time(Last()), 4, 0.05);

  // A small step does not take its name from its asset: PickChild is reported as Pick. Its id is a
  // text that must read as an integer, as the next test shows with "twelve".
  Raise<nelva::FTUESmallStepAnalyticGameEvent>("SmallStarted", game.Asset<nelva::NVFTUESmallStep>("PickChild"));
  Wait(1);
  Raise<nelva::FTUESmallStepAnalyticGameEvent>("SmallFinished", game.Asset<nelva::NVFTUESmallStep>("PickChild"));
  EXPECT_EQ(std::get<Text>(Last().at("onboarding_category")), "Dressing");
  EXPECT_EQ(std::get<int>(Last().at("step_id")), 12);
  EXPECT_EQ(std::get<Text>(Last().at("step_name")), "Pick");
}

// A badly named step skips its record but not the other listeners of the event (the tutorial saves its steps
// there).
TEST_F(EventsBroadcasterTest, AStepOfTheWrongFormWarnsAndLetsTheRaiseGoOn) {
  auto* steps = game.Asset<nelva::FtueStepGameEvent>("StepFinished");
  auto* smallSteps = game.Asset<nelva::FTUESmallStepAnalyticGameEvent>("SmallFinished");
  // Registered first, so called last: after the broadcaster.
  struct : nelva::IGameEvent1Register<Ref<nelva::FtueStep>>, nelva::IGameEvent1Register<Ref<nelva::NVFTUESmallStep>> {
    // The two bases differ in their argument type, so each needs its own overload; both add to one
    // total.
    void OnEventRaised(nelva::GameEventT<Ref<nelva::FtueStep>>&, Ref<nelva::FtueStep>) override { ++count; }
    void OnEventRaised(nelva::GameEventT<Ref<nelva::NVFTUESmallStep>>&, Ref<nelva::NVFTUESmallStep>) override { ++count; }
    int count = 0;
  } saver;
  // If the broadcaster threw instead of warning, the raise would end before it came to this entry,
  // and the count would stay below 2.
  steps->eventListeners.insert(steps->eventListeners.begin(), &saver);
  smallSteps->eventListeners.insert(smallSteps->eventListeners.begin(), &saver);

  Raise<nelva::FtueStepGameEvent>("StepFinished", game.Asset<nelva::FtueStep>("Intro"));
  auto* bad = game.Asset<nelva::NVFTUESmallStep>("BadId");
  // The saver does not listen to SmallStarted. The expected 2 is one raise of StepFinished and one
  // of SmallFinished.
  Raise<nelva::FTUESmallStepAnalyticGameEvent>("SmallStarted", bad);
  Raise<nelva::FTUESmallStepAnalyticGameEvent>("SmallFinished", bad);
  EXPECT_EQ(saver.count, 2);
  EXPECT_TRUE(client.added.empty());
  EXPECT_TRUE(game.Logged("the tutorial step Intro is not named NUMBER.Name", engine::LogLevel::Warning));
  EXPECT_TRUE(game.Logged("has the id \"twelve\", not an integer", engine::LogLevel::Warning));
  // The lists hold plain pointers to this local and live longer than it does, so it must be taken
  // out before the test returns.
  steps->UnregisterListener(&saver);
  smallSteps->UnregisterListener(&saver);
}

TEST_F(EventsBroadcasterTest, UnlocksAndPicturesNameTheChosenDestination) {
  auto* hat = game.Asset<nelva::GameItem>("item_hat");
  // The event, not the item, decides the kind of record: the same hat gives a Clothing_Piece here
  // and a completed objective through OutfitUnlocked below.
  Raise<nelva::GameItemEvtGameEvent>("ClothUnlocked", hat);
  EXPECT_FALSE(Last().contains("destination_name")) << "no destination chosen yet";
  EXPECT_EQ(std::get<Text>(Last().at("content_type")), "Clothing_Piece");

  State("StateStarted", "Menu");
  game.Asset<nelva::GameEvent>("CameraButton")->Raise();
  // With no destination chosen, a picture falls back to the state's name, where the unlock above
  // left the key out.
  const AnalyticsRecord beforeTravel{
      {"event_name", Text("picture_taken")}, {"location", Text("Menu")}, {"destination_name", Text("Menu")}, {"night_mode", 0}};
  EXPECT_EQ(Last(), beforeTravel);

  Raise<nelva::EnvironmentGameItemGameEvent>("EnvironmentChosen", game.Asset<nelva::EnvironmentGameItem>("Savanna"));
  // Raising false gives night_mode 1; before any raise the value was 0.
  game.Asset<nelva::BoolGameEvent>("DayNightChanged")->Raise(false);
  game.Asset<nelva::GameEvent>("CameraButton")->Raise();
  EXPECT_EQ(std::get<Text>(Last().at("destination_name")), "Savanna");
  EXPECT_EQ(std::get<int>(Last().at("night_mode")), 1);

  Raise<nelva::HotspotGameItemGameEvent>("Captured", game.Asset<nelva::HotSpotGameItem>("Lion"));
  // The content id is "lion" although the asset is called Lion, so it does not come from the
  // asset's name. The destination is the Savanna chosen above.
  const AnalyticsRecord captured{{"event_name", Text("content_unlock")},
                                 {"destination_name", Text("Savanna")},
                                 {"content_type", Text("Hotspot")},
                                 {"content_id", Text("lion")}};
  EXPECT_EQ(Last(), captured);
  Raise<nelva::GameItemEvtGameEvent>("OutfitUnlocked", hat);
  const AnalyticsRecord outfit{
      {"event_name", Text("objective_completed")}, {"objective_type", Text("Outfit")}, {"content_id", Text("item_hat")}};
  EXPECT_EQ(Last(), outfit);
}

}  // namespace
