#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/common/asset_game_events.h"
#include "game/items/careers/career_game.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/tags/tags_game_event.h"

namespace {

using careers_test::Names;

/// Hears the notification and tag requests, in the order raised.
struct Requests : nelva::IGameEvent1Register<engine::Ref<nelva::IntAsset>>, nelva::IGameEvent1Register<nelva::TagList> {
  void OnEventRaised(nelva::GameEvent1<engine::Ref<nelva::IntAsset>>&, engine::Ref<nelva::IntAsset> counter) override {
    heard.push_back(counter->Name() + " " + std::to_string(counter->CurrentValue));
  }
  void OnEventRaised(nelva::GameEvent1<nelva::TagList>&, nelva::TagList tags) override {
    heard.push_back("withdraw " + std::to_string(tags ? tags->size() : 0));
  }
  Names heard;
};

class AvailabilityManagerTest : public careers_test::CareerGame {
 protected:
  void Listen() {
    game.Asset<nelva::IntAssetGameEvent>("Notify")->RegisterListener(
        static_cast<nelva::IGameEvent1Register<engine::Ref<nelva::IntAsset>>*>(&requests));
    game.Asset<nelva::TagsGameEvent>("WithdrawDefault")
        ->RegisterListener(static_cast<nelva::IGameEvent1Register<nelva::TagList>*>(&requests));
  }
  void TearDown() override {
    if (auto* notify = game.Asset<nelva::IntAssetGameEvent>("Notify")) {
      notify->UnregisterListener(static_cast<nelva::IGameEvent1Register<engine::Ref<nelva::IntAsset>>*>(&requests));
      game.Asset<nelva::TagsGameEvent>("WithdrawDefault")
          ->UnregisterListener(static_cast<nelva::IGameEvent1Register<nelva::TagList>*>(&requests));
    }
  }
  /// The saved file as the disk holds it.
  std::string Stored() {
    std::ifstream file(game.DataFolder() / "userData.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  Requests requests;
};

TEST_F(AvailabilityManagerTest, StartUpForcesTheSavedListsAndReportsNamesOfNothing) {
  Start(R"({"parserVersion": 1, "activeClothes": ["A", "ghost"], "activeHotspots": ["h1", "h2", "nowhere", "h3"],
            "activeItems": ["gone", "i1"]})");
  EXPECT_TRUE(game.Find<nelva::InitializationHandler>("Startup")->Finished());
  EXPECT_TRUE(game.Logged("Availability started init"));
  EXPECT_FALSE(game.Logged("Availability finished init"));
  EXPECT_TRUE(game.Logged("ghost game item does not exist.", engine::LogLevel::Warning));
  EXPECT_TRUE(game.Logged("nowhere hotspot does not exist.", engine::LogLevel::Warning));
  EXPECT_TRUE(game.Logged("gone item does not exist.", engine::LogLevel::Warning));

  // The saved career is available itself; its presets come with the computation, from its saved hotspots.
  EXPECT_TRUE(Available("A"));
  EXPECT_TRUE(Available("a_p1"));
  EXPECT_TRUE(Available("h3"));
  EXPECT_FALSE(Available("h4"));
  EXPECT_TRUE(Available("i1"));
  EXPECT_TRUE(Available("start_p"));  // the starter career needs nothing
  EXPECT_FALSE(Available("b_p"));
}

// One capture after the other: the hotspot is unlocked, saved and counted; the capture that completes a career
// also unlocks and saves the career, withdraws the restore tags and counts it, after the hotspot.
TEST_F(AvailabilityManagerTest, CapturesUnlockSaveAndCountHotspotsAndTheCareersTheyComplete) {
  Start();
  Listen();
  struct Step {
    const char* hotspot;
    Names heard;
    Names clothes;
  };
  const std::vector<Step> steps = {
      {"h1", {"HotspotCount 1"}, {}},
      {"h2", {"HotspotCount 2"}, {}},
      {"h3", {"HotspotCount 3", "withdraw 1", "CareerCount 1"}, {"A"}},
      {"h3", {"HotspotCount 4"}, {"A"}},  // again: counted again, saved once
      {"h4", {"HotspotCount 5"}, {"A"}},
      {"h6", {"HotspotCount 6"}, {"A"}},
      {"h5", {"HotspotCount 7", "withdraw 1", "CareerCount 2"}, {"A", "B"}},
      {"h9", {"HotspotCount 8"}, {"A", "B"}},
      {"h8", {"HotspotCount 9"}, {"A", "B"}},
      {"h7", {"HotspotCount 10", "withdraw 1", "CareerCount 3"}, {"A", "B", "C"}},
      {"h1", {"HotspotCount 11"}, {"A", "B", "C"}},  // every career unlocked: none is ever unlocked again
  };
  for (const Step& step : steps) {
    requests.heard.clear();
    Capture(step.hotspot);
    EXPECT_EQ(requests.heard, step.heard) << step.hotspot;
    EXPECT_EQ(user->activeClothes, step.clothes) << step.hotspot;
    EXPECT_TRUE(Available(step.hotspot));
  }
  EXPECT_EQ(user->activeHotspots, (Names{"h1", "h2", "h3", "h4", "h6", "h5", "h9", "h8", "h7"}));
  EXPECT_TRUE(Available("C"));
  EXPECT_TRUE(Available("c_p"));
  EXPECT_EQ(game.Asset<nelva::IntAsset>("CareerCount")->CurrentValue, 3);
  const std::string stored = Stored();
  EXPECT_NE(stored.find(R"("activeClothes": [
        "A",
        "B",
        "C"
    ])"),
            std::string::npos)
      << stored;

  // A restart finds the progress where it was.
  game.Stop();
  Start();
  EXPECT_EQ(user->activeHotspots.size(), 9u);
  EXPECT_TRUE(Available("h7"));
  EXPECT_TRUE(Available("C"));
  EXPECT_EQ(careers->GetNextOutfitToUnlock(), nullptr);
}

// As the game authors its careers: every career lists every hotspot, so the careers come at 3, 6 and 9 captures
// whichever hotspots they are.
TEST_F(AvailabilityManagerTest, WhenEveryCareerListsEveryHotspotAnyCaptureCountsTowardTheNext) {
  Start();
  for (const char* name : {"A", "B"})
    Item<nelva::OutfitGameItem>(name)->_unlockers = Item<nelva::OutfitGameItem>("C")->_unlockers;
  availability->ComputeAvailables();
  Names reached;
  const Names order = {"h9", "h5", "h7", "h1", "h8", "h2", "h6", "h4", "h3"};
  for (const std::string& hotspot : order) {
    Capture(hotspot);
    reached.push_back(user->activeClothes.empty() ? "-" : user->activeClothes.back());
  }
  EXPECT_EQ(reached, (Names{"-", "-", "A", "A", "A", "B", "B", "B", "C"}));
}

TEST_F(AvailabilityManagerTest, UnlockAndLockRequestsChangeTheSavedListOfTheItemsKind) {
  Start();
  Listen();
  auto* unlock = game.Asset<nelva::GameItemEvtGameEvent>("Unlock");
  auto* lock = game.Asset<nelva::GameItemEvtGameEvent>("Lock");
  unlock->Raise(Item("h1"));  // only collectible items are unlocked by request
  EXPECT_FALSE(Available("h1"));
  unlock->Raise(Item("i1"));
  EXPECT_TRUE(Available("i1"));
  EXPECT_EQ(user->activeItems, Names{"i1"});
  EXPECT_EQ(requests.heard, Names{"ItemCount 1"});

  for (const char* hotspot : {"h1", "h2", "h3"}) Capture(hotspot);
  ASSERT_EQ(user->activeClothes, Names{"A"});
  struct Case {
    const char* item;
    Names hotspots, clothes, items;
  };
  const std::size_t lines = game.Lines().size();
  // A preset is on no saved list, and its career keeps it unlocked.
  lock->Raise(Item("a_p1"));
  EXPECT_TRUE(Available("a_p1"));
  const std::vector<Case> cases = {
      {"stray", {"h1", "h2", "h3"}, {"A"}, {"i1"}},  // not in the catalogue
      {"h2", {"h1", "h3"}, {"A"}, {"i1"}},
      {"A", {"h1", "h3"}, {}, {"i1"}},
      {"i1", {"h1", "h3"}, {}, {}},
  };
  for (const Case& step : cases) {
    lock->Raise(Item(step.item));
    EXPECT_EQ(user->activeHotspots, step.hotspots) << step.item;
    EXPECT_EQ(user->activeClothes, step.clothes) << step.item;
    EXPECT_EQ(user->activeItems, step.items) << step.item;
  }
  lock->Raise(nullptr);
  EXPECT_FALSE(Available("h2"));
  EXPECT_FALSE(Available("A"));
  EXPECT_FALSE(Available("i1"));
  for (std::size_t i = lines; i < game.Lines().size(); ++i) EXPECT_LT(game.Lines()[i].level, engine::LogLevel::Warning);
}

}  // namespace
