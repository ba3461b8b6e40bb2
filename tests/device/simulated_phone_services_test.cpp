/*
 * Tests simulated phone services: the list of installed apps, the store and the video adverts. The
 * app list is kept in a JSON file, and the store adds to it when a store page is opened, passing
 * other links to the SystemLinks object it was given. The adverts run inside a test game, where
 * outcomes reach the callback in a later frame than the request. Player input is imitated by
 * invoking the buttons' click signals directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/placard_video_ads.h"
#include "desktop/simulated_app_list.h"
#include "desktop/simulated_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/register_game_types.h"
#include "support/test_game.h"
#include "temp_folder.h"

namespace {

using device::VideoAdOutcome;

TEST(SimulatedAppList, AnswersFromItsFileAndInstallsIntoIt) {
  TempFolder folder;
  desktop::SimulatedAppList apps(folder.Path());
  EXPECT_FALSE(apps.IsInstalled("org.example.puzzles")) << "no list: no other app";
  // The file appears after `apps` was constructed, so the next lookup must consult the file and
  // not a copy taken at construction. The broken text further down relies on the same behaviour.
  folder.Put("installed_apps.json", R"(["org.example.tunes"])");
  EXPECT_TRUE(apps.IsInstalled("org.example.tunes"));
  EXPECT_TRUE(apps.Install("org.example.puzzles"));
  EXPECT_TRUE(apps.Install("org.example.puzzles"));
  EXPECT_TRUE(desktop::SimulatedAppList(folder.Path()).IsInstalled("org.example.puzzles"));
  // The first and last positions agree only if the name occurs no more than once; the check above
  // has already shown that it is present.
  EXPECT_EQ(folder.Get("installed_apps.json").find("puzzles"), folder.Get("installed_apps.json").rfind("puzzles"))
      << "installed once";
  folder.Put("installed_apps.json", "{broken");
  EXPECT_FALSE(apps.IsInstalled("org.example.tunes"));
}

TEST(SimulatedStore, AStorePageInstallsItsAppAndOtherAddressesGoOn) {
  struct Links final : device::SystemLinks {
    bool Open(std::string_view url) override {
      opened.emplace_back(url);
      return true;
    }
    std::vector<std::string> opened;
  } links;
  TempFolder folder;
  desktop::SimulatedAppList apps(folder.Path());
  desktop::SimulatedStore store(links, apps);
  EXPECT_TRUE(store.Open("https://example.org/help"));
  EXPECT_TRUE(store.Open("market://details?id=org.example.puzzles"));
  // Only the help address arrives here, because the store handles the market link itself.
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.org/help"});
  EXPECT_TRUE(apps.IsInstalled("org.example.puzzles"));
}

// The advert stand-in loads at the next frame, shows its placard over everything and reports what the player does.
class PlacardVideoAdsTest : public ::testing::Test {
 protected:
  // The templates and scenes name their components by "$type", so the types must be registered
  // before any of them is loaded.
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("templates/services/video_ad_placard.json", R"({"name": "Placard", "components": [], "children": [
      {"name": "LearnMore", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Button"}]},
      {"name": "Close", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Button"}]}]})");
    game.Write("scenes/main.json", R"({"objects": []})");
    ads.Attach(game.Start());
    game.Load("main");
    // The callback is set before Initialize, so no outcome can arrive without a listener.
    ads.SetOutcomeCallback([this](int placement, VideoAdOutcome outcome) { heard.emplace_back(placement, outcome); });
    ads.Initialize(true);
  }
  void Press(const char* button) {
    // The lookup is not checked for null, so the placard must be on screen when this is called.
    game.FindObject(std::string("Placard/") + button)->GetComponent<engine::ui::Button>()->clicked();
  }

  testing_support::TestGame game;
  desktop::PlacardVideoAds ads;
  std::vector<std::pair<int, VideoAdOutcome>> heard;
};

TEST_F(PlacardVideoAdsTest, LoadsShowsAndReportsEachStep) {
  // Playing before anything is loaded gives FailedToShow. The second Load gives AlreadyLoaded even
  // though no frame has passed since the first, and the three answers arrive in the order of the
  // calls.
  ads.Play(7);
  ads.Load(7);
  ads.Load(7);
  EXPECT_TRUE(heard.empty()) << "answers come in a later frame";
  game.Frame();
  using Heard = std::vector<std::pair<int, VideoAdOutcome>>;
  EXPECT_EQ(heard, (Heard{{7, VideoAdOutcome::FailedToShow}, {7, VideoAdOutcome::Loaded}, {7, VideoAdOutcome::AlreadyLoaded}}));
  heard.clear();
  ads.Play(7);
  // Playing uses up the loaded advert, so the placement is unavailable while its placard is still
  // open.
  EXPECT_FALSE(ads.IsAvailable(7));
  ASSERT_NE(game.FindObject("Placard"), nullptr);
  Press("LearnMore");
  Press("Close");
  game.Frame(2);
  // Pressing Close accounts for two outcomes, Ended and then Closed, so one play and two presses
  // give four entries.
  EXPECT_EQ(
      heard,
      (Heard{{7, VideoAdOutcome::Shown}, {7, VideoAdOutcome::Clicked}, {7, VideoAdOutcome::Ended}, {7, VideoAdOutcome::Closed}}));
  EXPECT_EQ(game.FindObject("Placard"), nullptr);
}

}  // namespace
