// The game's own content: its flow takes the game to the splash, a timeline game state, whose entry timeline the
// states' timeline controller then plays.

#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/data_folder.h"
#include "desktop/icu_unicode.h"
#include "desktop/json_string_tables.h"
#include "engine/scene/engine.h"
#include "game/flow/timeline/game_flow_states_timeline_controller.h"
#include "game/flow/timeline/nodes_game_flow.h"
#include "game/flow/timeline/timeline_game_state.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

TEST(StartUpTimelines, TheSplashIsATimelineGameStateWhoseEntryTimelinePlays) {
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  std::filesystem::copy(NELVA_CONTENT_DIR, game.Folder() / "content",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  desktop::DataFolder files(game.DataFolder().string());
  desktop::JsonStringTables tables((game.Folder() / "content" / "strings").string(), "en_GB.UTF-8");
  desktop::IcuUnicode unicode;
  engine::Engine& engine = game.Start();
  engine.SetService<device::Files>(&files);
  engine.SetService<device::Localisation>(&tables);
  engine.SetService<device::Unicode>(&unicode);
  game.Load("start");
  game.Frame(10);

  auto* flow = game.Find<nelva::NodesGameFlow>("Managers/GameFlow");
  ASSERT_NE(flow, nullptr);
  auto* splash = dynamic_cast<nelva::TimelineGameState*>(flow->CurrentState().Get());
  ASSERT_NE(splash, nullptr) << "the flow is not in a timeline game state";
  EXPECT_EQ(splash->Name(), "Splash");
  auto* states = game.Find<nelva::GameFlowStatesTimelineController>("Managers/StateTimelines");
  ASSERT_NE(states, nullptr);
  EXPECT_TRUE(states->IsTimelinePlaying());
  EXPECT_EQ(states->timelinePlayer->GetPlayableAsset()->Name(), "SplashEntry");
  EXPECT_EQ(game.Errors(), 0);
  // The game lets go of the services as it stops, so it stops before they go.
  game.Stop();
}

}  // namespace
