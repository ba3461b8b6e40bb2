/*
 * Checks the host object that lets data assets, which are not in a scene, run routines, together
 * with a few small helpers and components. The first routine started creates a host in the
 * persistent scene; later ones share it, and a new one is made after it is destroyed. Ticker
 * counts the frames its routine has seen, so the tests can tell which routines survived.
 */
#include "game/foundation/common/routine_helper.h"

#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/application_quit.h"
#include "game/foundation/common/change_target_frame_rate.h"
#include "game/foundation/common/persistent_scene_object.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

/// A data asset that counts frames on a routine, as the scene preloader waits on its loads.
class Ticker : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Ticker>& type) { type.Base<engine::Asset>(); }
  void Start() { nelva::Extensions::StartRoutine(Tick()); }
  int ticks = 0;

 private:
  engine::Routine Tick() {
    // Never ends by itself, so ticks stops growing only when the host that steps the routine is
    // gone.
    while (true) {
      co_await engine::NextFrame{};
      ++ticks;
    }
  }
};

class RoutineHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nelva::RegisterCommonTypes();
    engine::Register<Ticker>("Test.Ticker");
    game.Write("assets/tickers.json", R"([{"$type": "Ticker", "$name": "A"}, {"$type": "Ticker", "$name": "B"}])");
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Kept", "components": [{"$type": "PersistentSceneObject"}]},
      {"name": "Settings", "components": [{"$type": "ChangeTargetFrameRate", "targetFrameRate": 30}, {"$type": "ApplicationQuit"}]}
    ]})");
    // An empty scene to switch to, so that whatever is still there after loading it was kept on
    // purpose.
    game.Write("scenes/other.json", R"({"objects": []})");
    game.Start();
    game.Load("start");
  }

  // Counts root objects of the persistent scene that have both the name and the component; the
  // condition adds 1 or 0.
  int Helpers() {
    int count = 0;
    for (engine::SceneObject* root : game.Engine().scenes.Roots(game.Engine().scenes.Persistent())) {
      count += root->Name() == "RoutineHelper" && root->GetComponent<nelva::RoutineHelper>() != nullptr;
    }
    return count;
  }

  testing_support::TestGame game;
};

TEST_F(RoutineHelperTest, DataAssetsShareOneKeptHostThatIsMadeAgainWhenDestroyed) {
  Ticker* a = game.Asset<Ticker>("A");
  Ticker* b = game.Asset<Ticker>("B");
  // Asking for the helper does not create it; the first StartRoutine does.
  EXPECT_FALSE(nelva::Extensions::cHelper());
  a->Start();
  b->Start();
  EXPECT_EQ(Helpers(), 1);
  engine::Ref<nelva::RoutineHelper> host = nelva::Extensions::cHelper();

  // The routines run on across a scene change.
  game.Load("other");
  game.Frame(2);
  EXPECT_EQ(a->ticks, 2);
  EXPECT_EQ(b->ticks, 2);
  EXPECT_EQ(nelva::Extensions::cHelper(), host);

  game.Engine().Destroy(&host->Owner());
  game.Frame();  // the routines still step in the frame whose end destroys their host
  EXPECT_FALSE(nelva::Extensions::cHelper());
  // Restarts A's routine alone. Both stood at 3 after the frame that destroyed the host, so two
  // more frames take A to 5 and leave B at 3.
  a->Start();
  EXPECT_EQ(Helpers(), 1);
  game.Frame(2);
  EXPECT_EQ(a->ticks, 5);
  EXPECT_EQ(b->ticks, 3);  // its routine ended with the old host
}

TEST_F(RoutineHelperTest, SmallComponentsKeepTheirObjectSetTheFrameRateAndQuit) {
  // Loading the scene does not change the rate yet; the component sets its 30 during the first
  // frame.
  EXPECT_EQ(game.Engine().time.targetFrameRate, 60);
  game.Frame();
  EXPECT_EQ(game.Engine().time.targetFrameRate, 30);

  game.Load("other");
  EXPECT_NE(game.FindObject("Kept"), nullptr);
  EXPECT_EQ(game.FindObject("Settings"), nullptr);

  EXPECT_FALSE(game.Engine().QuitRequested());
  engine::Engine& engine = game.Engine();
  auto* quit = engine.CreateObject("Button")->AddComponent<nelva::ApplicationQuit>();
  // The method must be registered under this name so that authored callbacks can find it; the
  // direct call below would work without that.
  ASSERT_NE(engine::TypeOf<nelva::ApplicationQuit>().FindMethod("ApplicationExit"), nullptr);
  quit->ApplicationExit();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST(Extensions, FillWithReplacesTheTargetInOrder) {
  std::vector<int> target{9, 9, 9};
  nelva::Extensions::FillWith(target, std::vector<int>{1, 2});
  EXPECT_EQ(target, (std::vector<int>{1, 2}));
  // Source and target are the same vector here. Clearing the target before reading the source
  // would leave it empty.
  nelva::Extensions::FillWith(target, target);
  EXPECT_EQ(target, (std::vector<int>{1, 2}));
}

}  // namespace
