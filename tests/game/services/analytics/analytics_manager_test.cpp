/*
 * Checks how the analytics manager turns a filled event asset into a record for the device's
 * client. Start writes the assets and a scene, registers a RecordingClient as the client service,
 * loads the scene and by default calls Init, because an event raised earlier is not sent.
 * SendNavigation then fills the shared parameter assets and raises the event asset, and the tests
 * read the result from client.added. Two tests go around the client: one reads an event's
 * dictionary directly, the other asks the duplicate checker with seconds of its own choosing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "analytics_content.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/events/game_event_listener.h"
#include "game/register_game_types.h"
#include "game/services/analytics/analytics_manager_wrapper.h"
#include "game/services/analytics/data_asset.h"
#include "game/services/analytics/duplicate_event_checker.h"
#include "game/services/analytics/nv_analytics_manager.h"
#include "recording_client.h"
#include "support/test_game.h"

namespace {

using nelva::FloatAnalyticParameter;
using nelva::NVDataAsset;
using nelva::StringAnalyticParameter;

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  // The client is registered before the scene loads and before Init, which starts the session on
  // it. The version type goes into the written assets and decides the table: DEBUG gives
  // all_events_dev, RELEASE gives all_events_live. Passing false for initialise leaves Init to the
  // test, so that it can look at the time before it.
  void Start(const std::string& versionType = "DEBUG", bool initialise = true) {
    game.Write("assets/analytics.json", AnalyticsAssets(versionType));
    game.Write("scenes/main.json", kAnalyticsScene);
    game.Start().SetService<device::AnalyticsClient>(&client);
    game.Load("main");
    if (initialise) game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();
  }

  // Sets all four parameters before the raise, because a parameter that was never filled makes the
  // raise throw. Setting NavFrom to none counts as filled but leaves its key out of the record.
  void SendNavigation(const char* to, float time) {
    game.Asset<StringAnalyticParameter>("NavFrom")->Set(std::nullopt);
    game.Asset<StringAnalyticParameter>("NavTo")->Set(to);
    game.Asset<StringAnalyticParameter>("NavDetail")->Set(to);
    game.Asset<FloatAnalyticParameter>("NavTime")->Set(time);
    game.Asset<nelva::SendAnalyticDataAssetGameEvent>("SendAnalytics")
        ->Raise(engine::Ref<nelva::DataAsset>(game.Asset<NVDataAsset>("NavigationEvent")));
  }

  RecordingClient client;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
};

TEST_F(AnalyticsManagerTest, InitSetsTheClientUpAndSendsOnlyAfterItsCallback) {
  Start("DEBUG", false);
  // The count of one further down also shows that this early event is not kept back and sent after
  // Init.
  SendNavigation("Menu", 1);
  EXPECT_TRUE(client.added.empty()) << "an event before start-up is not sent";
  game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();
  EXPECT_EQ(client.sessionsStarted, 1);
  EXPECT_EQ(client.uploadTimeColumn, "server_upload_time");
  SendNavigation("Hud", 2);
  ASSERT_EQ(client.added.size(), 1u);
  EXPECT_EQ(client.added[0].database, "nelva_travel");
  EXPECT_EQ(client.added[0].table, "all_events_dev");
  // The whole record is compared, so an extra key such as location_from would fail too. The values
  // are variants, which are equal only when they hold the same type: the time must be the float
  // 2.0f, not the integer 2.
  const device::AnalyticsRecord expected{{"event_name", std::string("navigation")},
                                         {"location_to", std::string("Hud")},
                                         {"detail", std::string("Hud")},
                                         {"time_spent", 2.0f}};
  EXPECT_EQ(client.added[0].record, expected) << "a string set to none leaves its key out";
}

TEST_F(AnalyticsManagerTest, AReleaseBuildWritesToTheLiveTable) {
  Start("RELEASE");
  SendNavigation("Menu", 1);
  ASSERT_EQ(client.added.size(), 1u);
  EXPECT_EQ(client.added[0].table, "all_events_live");
}

TEST_F(AnalyticsManagerTest, PauseUploadsOnlyOnceInitialisedAndQuitAlwaysUploadsAndEndsTheSession) {
  Start("DEBUG", false);
  engine::Engine& running = engine::Engine::Current();
  running.NotifyPause(true);
  EXPECT_EQ(client.uploads, 0);
  game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();
  running.NotifyPause(false);
  EXPECT_EQ(client.uploads, 0) << "resuming uploads nothing";
  running.NotifyPause(true);
  EXPECT_EQ(client.uploads, 1);
  // Stopping adds the second upload with no further pause, and ends the session.
  game.Stop();
  EXPECT_EQ(client.uploads, 2);
  EXPECT_EQ(client.sessionsEnded, 1);
}

TEST_F(AnalyticsManagerTest, AnUnfilledParameterEndsTheSend) {
  Start();
  auto& send = *game.Asset<nelva::SendAnalyticDataAssetGameEvent>("SendAnalytics");
  // A catch is used so that the message can be compared as well: it has to name the parameter that
  // was not filled. The error passes through Raise to the caller, and no partial record reaches
  // the client.
  try {
    send.Raise(engine::Ref<nelva::DataAsset>(game.Asset<NVDataAsset>("PictureEvent")));
    FAIL() << "an unfilled parameter must raise its error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "String parameter value isn't filled: PictureLocation");
  }
  EXPECT_TRUE(client.added.empty());
}

TEST_F(AnalyticsManagerTest, ARecordTakesTheFirstOfTwoParametersWithOneKey) {
  Start();
  game.Asset<nelva::StringAnalyticParameter>("UnlockDestination")->Set("first");
  game.Asset<nelva::StringAnalyticParameter>("UnlockType")->Set("type");
  game.Asset<nelva::StringAnalyticParameter>("UnlockId")->Set("id");
  NVDataAsset& event = *game.Asset<NVDataAsset>("UnlockEvent");
  // Index 1 puts this parameter behind the one that has to win. At index 0 it would come first and
  // its own value, "second", would be the one kept.
  event.parameters.insert(event.parameters.begin() + 1, game.Asset<nelva::StringAnalyticParameter>("PictureDestination"));
  game.Asset<nelva::StringAnalyticParameter>("PictureDestination")->Set("second");
  EXPECT_EQ(std::get<std::string>(event.GetDictionary().at("destination_name")), "first");
}

TEST_F(AnalyticsManagerTest, AMissingParameterIsLeftOutWithAWarningAndTheRestIsSent) {
  Start();
  NVDataAsset& event = *game.Asset<NVDataAsset>("NavigationEvent");
  // The null goes to the front, so the parameters behind it reach the record only if the loop
  // carries on past it.
  event.parameters.insert(event.parameters.begin(), nullptr);
  SendNavigation("Menu", 1);
  EXPECT_TRUE(game.Logged("NavigationEvent: a parameter of its list is missing; it is left out", engine::LogLevel::Warning));
  ASSERT_EQ(client.added.size(), 1u);
  EXPECT_EQ(std::get<std::string>(client.added[0].record.at("location_to")), "Menu");
}

// The same event within one second is sent once unless a value differs; floats compare nearly.
TEST_F(AnalyticsManagerTest, RepeatsWithinASecondAreDropped) {
  Start();
  auto& checker = *game.Find<nelva::DuplicateEventChecker>("Analytics");
  auto& event = *game.Asset<NVDataAsset>("NavigationEvent");
  auto& time = *game.Asset<FloatAnalyticParameter>("NavTime");
  for (const char* name : {"NavFrom", "NavTo", "NavDetail"}) game.Asset<StringAnalyticParameter>(name)->Set("Menu");
  // The rows share one checker and must run in this order, as each is judged against what earlier
  // rows stored. 1.0000001f is the next float above 1.0f, so row three needs the near comparison.
  // Row five repeats 1.1 but is sent because 101 is later than 100; the last row goes back to 100
  // and is dropped.
  const std::tuple<float, std::int64_t, bool> cases[] = {
      {1.0f, 100, true},         // first of its name
      {1.0f, 100, false},        // same values, same second
      {1.0000001f, 100, false},  // nearly equal floats
      {1.1f, 100, true},         // a different value
      {1.1f, 101, true},         // the next second
      {1.1f, 100, false},        // an earlier second never beats the stored one
  };
  for (const auto& [value, second, sent] : cases) {
    time.Set(value);
    EXPECT_EQ(checker.CheckEvent(event, second), sent) << value << " at " << second;
  }
  // Two absent values count as equal, an absent one differs from a present one, and text is
  // compared with regard to case.
  EXPECT_FALSE(nelva::DuplicateEventChecker::IsDifferent(std::nullopt, std::nullopt));
  EXPECT_TRUE(nelva::DuplicateEventChecker::IsDifferent(std::nullopt, device::AnalyticsValue(1)));
  EXPECT_TRUE(nelva::DuplicateEventChecker::IsDifferent(device::AnalyticsValue(std::string("a")),
                                                        device::AnalyticsValue(std::string("A"))));
}

}  // namespace
