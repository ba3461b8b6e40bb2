// The menu's check for the sibling app: on a phone that has it, the app-installed popup opens once and the
// preference that says so is written when the popup shows, also when it shows inside the request that opens it.

#include <gtest/gtest.h>

#include <string>

#include "desktop/data_folder.h"
#include "desktop/json_preferences.h"
#include "game/foundation/events/game_event.h"
#include "game/services/crosspromotion/ui_popup_cross_promotion.h"
#include "game/windows/windows_test_support.h"

namespace {

using windows_test::Nav;
using windows_test::Popup;

class MenuCheckTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    // "Info" stands for the app-installed popup; its plain view shows within the request that opens it.
    Write({Nav("Home", 1, {}), Popup("Info")});
    game.Write("assets/promotion.json", R"([
      {"$type": "CrossPromotionApp", "$name": "Puzzles", "bundleId": "org.example.puzzles"},
      {"$type": "CrossPromotionConfig", "$name": "Promotions", "crossPromoApps": ["Puzzles"]},
      {"$type": "GameEvent", "$name": "MenuStarted"},
      {"$type": "NVCrossPromotionUtilities", "$name": "Utilities", "prefKeyPopUpZUVO": "puzzlesPopUp",
       "zuvoInstalledPopUp": "Info"}
    ])");
    game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"}, {"name": "Menu", "components": [
      {"$type": "NVCrossPromotionMenuManager", "_checkCrossPromotions": {"_Event": "MenuStarted"},
       "_crossPromotionConfig": "Promotions", "_zuvo": "Puzzles", "_crossPromotionUtilities": "Utilities"}]}]})");
  }
  // The game, a member of the base, would outlive the store it holds as a service.
  void TearDown() override { game.Stop(); }
  void Check() { game.Asset<nelva::GameEvent>("MenuStarted")->Raise(); }

  desktop::DataFolder folder{game.DataFolder().string()};
  desktop::JsonPreferences preferences{folder};
};

TEST_F(MenuCheckTest, TheInstalledPopupOpensOnceAndIsRememberedAsItShows) {
  Start("Home");
  engine::Engine::Current().SetService<device::Preferences>(&preferences);
  auto& promotions = *game.Asset<nelva::CrossPromotionConfig>("Promotions");

  promotions.AvailableCrossPromotions.push_back(game.Asset<nelva::CrossPromotionApp>("Puzzles"));
  Check();
  EXPECT_TRUE(Stack().empty()) << "the app is still promoted: not installed";

  promotions.AvailableCrossPromotions.clear();
  Check();
  EXPECT_EQ(Stack(), std::vector<std::string>{"Info"});
  EXPECT_EQ(preferences.GetInt("puzzlesPopUp", 0), 1) << "the popup showed inside the request; the check heard it";

  manager->ClosePopup(Id("Info"));
  Check();
  EXPECT_TRUE(Stack().empty()) << "shown once on this phone";
}

}  // namespace
