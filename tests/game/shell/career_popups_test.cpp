/*
 * Plays the road from a capture to a completed career: the popup whose bar moves one step, and the
 * launcher that opens the popup of a new career or a found item. When the bar is full the career
 * is announced, and after that the launcher opens NewCareer and gives the tags back. Time is
 * counted in frames, so the frame counts bracket the moment at which something has to happen. The
 * launcher's tests build on the bar's fixture and load their own scene on top of its game.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/tags/tags_game_event.h"
#include "game/shell/careers/ui_popup_item_unlocked.h"
#include "game/shell/careers/ui_popup_new_career.h"
#include "game/shell/careers/ui_popup_next_career.h"
#include "shell_game.h"

namespace shell_test {
namespace {

class CareerPopupsTest : public ShellGame {
 protected:
  /// Captures and lets the popup come: the careers service opens it and hands it the career.
  void CaptureAndOpen(const std::string& hotspot) {
    Capture(hotspot);
    game.Frame(3);
  }
  std::string Portion() { return On<engine::Text>("NextCareer", "Text")->text; }
  float Fill() { return On<engine::ui::Image>("NextCareer", "Bar")->fillAmount; }
};

TEST_F(CareerPopupsTest, TheBarFillsByOneCaptureAndAnnouncesOnlyACompletedCareer) {
  Start(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2", "h3", "h4"], "activeClothes": ["A"]})");
  CaptureAndOpen("h5");  // 2 of 3 toward B
  // The popup opens on the portion before the capture: h4 was saved, so h5 moves the bar from 1 /
  // 3 to 2 / 3.
  EXPECT_EQ(Portion(), "1 / 3");
  // The bar may already be moving after the three frames of CaptureAndOpen, hence the tolerance;
  // its end value is compared without one.
  EXPECT_NEAR(Fill(), 1.0f / 3, 0.05f);
  game.Frame(70);
  EXPECT_EQ(Portion(), "2 / 3");
  EXPECT_FLOAT_EQ(Fill(), 2.0f / 3);
  game.Frame(40);
  EXPECT_EQ(View("NextCareer"), nullptr) << "closed after its extra time";
  EXPECT_TRUE(heard.announced.empty());

  CaptureAndOpen("h6");  // completes B: 3 of 3
  EXPECT_EQ(Portion(), "2 / 3");
  game.Frame(70);
  EXPECT_EQ(Portion(), "3 / 3");
  EXPECT_TRUE(heard.announced.empty()) << "the full bar stays half a second first";
  game.Frame(40);
  EXPECT_EQ(heard.announced, (Names{"B"}));
  EXPECT_EQ(View("NextCareer"), nullptr);
}

TEST_F(CareerPopupsTest, APopupClosedBeforeItsBarEndsStillAnnouncesTheCompletedCareerOnce) {
  Start(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2"]})");
  CaptureAndOpen("h3");  // completes A
  ASSERT_NE(View("NextCareer"), nullptr);
  ClosePopup();
  ASSERT_FALSE(windows->GetWindow(Id("NextCareer"))->IsLoaded());
  EXPECT_EQ(heard.announced, (Names{"A"})) << "otherwise the withdrawn tags never come back";
  // 120 frames outlast the bar's whole course, which is over within 113 in the test above, so a
  // second announcement by a leftover bar would show here.
  game.Frame(120);
  EXPECT_EQ(heard.announced, (Names{"A"}));
}

/// Hears the tags given back to the default enabled ones.
struct Restored : nelva::IGameEventRegisterT<nelva::TagList> {
  void OnEventRaised(nelva::GameEventT<nelva::TagList>&, nelva::TagList tags) override {
    // A raise without a list is kept as -1, apart from an empty list, which gives 0.
    restored.push_back(tags ? static_cast<int>(tags->size()) : -1);
  }
  std::vector<int> restored;
};

class LauncherTest : public CareerPopupsTest {
 protected:
  void SetUp() override {
    CareerPopupsTest::SetUp();
    game.Write("scenes/launcher.json", R"({"objects": [{"name": "Launcher", "components": [
      {"$type": "UI_PopupItemUnlockedLauncher", "OnItemUnlocked": {"_Event": "Unlock"}, "OnOutfitUnlocked": {"_Event": "OutfitUnlocked"},
       "OnAddTagsToDefaultEnabled": "WithdrawDefault", "gameItemUnlockedPopoup": "ItemFound", "waitItem": 0.5,
       "CareerUnlocked": "NewCareer", "tagsToRestore": ["Restore"]}]}]})");
  }
  void StartLauncher(const std::string& saved) {
    Start(saved);
    game.Load("launcher", engine::LoadSceneMode::Additive);
    Asset<nelva::TagsGameEvent>("WithdrawDefault")->RegisterListener(&restored);
    game.Frame();
  }
  void TearDown() override {
    // The listener is a member of this fixture, so it leaves the event before the base tears the
    // game down. The lookup may find no event, hence the check.
    if (auto* tags = Asset<nelva::TagsGameEvent>("WithdrawDefault")) tags->UnregisterListener(&restored);
    CareerPopupsTest::TearDown();
  }
  Restored restored;
};

TEST_F(LauncherTest, ACompletedCareerOpensItsPopupAndGivesTheTagsBack) {
  StartLauncher(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2"]})");
  CaptureAndOpen("h3");
  EXPECT_EQ(restored.restored, (std::vector<int>{1})) << "the capture withdrew the restore tags";
  game.Frame(120);
  auto* popup = On<nelva::UI_Popup_New_Career>("NewCareer");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(NameOf(popup->CurrentItem()), "A");
  EXPECT_EQ(restored.restored, (std::vector<int>{1, 1}));
}

TEST_F(LauncherTest, AChestsItemGetsOnePopupAfterAWhileAndOtherKindsNone) {
  StartLauncher(R"({"parserVersion": 1})");
  Asset<nelva::GameItemEvtGameEvent>("Unlock")->Raise(Item("i1"));
  Asset<nelva::GameItemEvtGameEvent>("Unlock")->Raise(Item("i1"));
  // A is a career, so this raise must open no item popup, while the two raises of i1 must share
  // one.
  Asset<nelva::GameItemEvtGameEvent>("Unlock")->Raise(Item("A"));
  // At 60 frames a second, 10 frames are about 0.17 s and the 40 reached below about 0.67 s, on
  // either side of the launcher's waitItem of 0.5.
  game.Frame(10);
  EXPECT_EQ(View("ItemFound"), nullptr) << "it waits half a second";
  game.Frame(30);
  auto* popup = On<nelva::UI_Popup_ItemUnlocked>("ItemFound");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentItem()->Name(), "i1");
  EXPECT_EQ(PreShowListeners(), 0) << "one request, heard once";
}

}  // namespace
}  // namespace shell_test
