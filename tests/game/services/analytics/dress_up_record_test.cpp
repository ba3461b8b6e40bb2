/*
 * Follows a real dressing from the character's finished event to the record the client receives.
 * SetUp loads the dressing scene and adds the analytics scene to it, with the event name changed
 * so that the analytics side hears this character. Dress then starts a dressing and runs frames
 * until it is over.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics_content.h"
#include "engine/core/log.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/dressing_content.h"
#include "game/register_game_types.h"
#include "game/services/analytics/analytics_manager_wrapper.h"
#include "recording_client.h"
#include "support/test_game.h"

namespace {

using Text = std::string;

// A character of the dressing tests, dressed for real, and the analytics manager listening to her dressing.
class DressUpRecordTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    dressing_tests::WriteWardrobe(game);
    game.Write("assets/analytics.json", AnalyticsAssets());
    std::string scene = kAnalyticsScene;
    // 18 is the length of "DressingFinished" with its two quotes. If the scene no longer had that
    // text, replace would throw and the test would fail here.
    scene.replace(scene.find("\"DressingFinished\""), 18, "\"Finished\"");
    game.Write("scenes/analytics.json", scene);
    game.Start().SetService<device::AnalyticsClient>(&client);
    game.Load("main");
    game.Load("analytics", engine::LoadSceneMode::Additive);
    game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();
    entity = game.Find<nelva::DressableEntity>("Character");
  }
  void Dress(std::vector<std::string> ids, bool reset = false) {
    reset ? entity->ResetWithPresets(std::move(ids)) : entity->DressWithPresets(std::move(ids));
    // Runs at least 3 frames, so that a dressing not yet under way is not taken for a finished
    // one, and at most 120, so that a stuck one cannot hang the test.
    for (int i = 0; i < 120 && (i < 3 || entity->CurrentDressingData()); ++i) game.Frame();
  }

  RecordingClient client;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
  nelva::DressableEntity* entity = nullptr;
};

TEST_F(DressUpRecordTest, AReplacedPresetIsRecordedAndADressingThatLoadedNothingIsSkipped) {
  Dress({"hat", "shirt"});
  EXPECT_TRUE(client.added.empty()) << "the first dressing replaced nothing";
  Dress({"cap"});
  ASSERT_EQ(client.added.size(), 1u);
  // The shirt stays on and is not mentioned; the record pairs the hat with the cap that replaced
  // it.
  const device::AnalyticsRecord expected{
      {"event_name", Text("dress_up_updated")}, {"old_outfit", Text("hat")}, {"new_outfit", Text("cap")}};
  EXPECT_EQ(client.added[0].record, expected);

  Dress({}, true);
  EXPECT_EQ(entity->CurrentDressingData(), nullptr) << "the skipped record did not stop the dressing from finishing";
  EXPECT_EQ(client.added.size(), 1u);
  EXPECT_TRUE(game.Logged("finished dressing without loading a preset", engine::LogLevel::Warning));
}

}  // namespace
