/*
 * Checks the guide popup, the badge on the HUD and the button that opens the guide at a chosen
 * tab. Counters are announced through an event; the badge adds up those it lists, and the
 * preferences keep the values. The guide's tabs record their calls and finish unloading when a
 * test releases them, which makes the hand-over from one tab to the next visible step by step.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/shell/guide/activate_object_on_notification_set.h"
#include "game/shell/guide/travel_guide_notification_manager.h"
#include "game/shell/guide/ui_popup_travel_guide.h"
#include "game/shell/guide/ui_travel_guide_opener.h"
#include "shell_game.h"

namespace shell_test {
namespace {

class GuideTest : public ShellGame {
 protected:
  void SetUp() override {
    ShellGame::SetUp();
    // The badge lists two counters and leaves out CareerCount, which a test uses as one the badge
    // must ignore. The opener's index counts from 0, so 1 asks for tab B.
    game.Write("scenes/hud.json", R"({"objects": [
      {"name": "Hud", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
        {"name": "Badge", "components": [{"$type": "RectTransform"},
          {"$type": "ActivateObjectOnNotificationSet", "OnNotificationSet": {"_Event": "NotificationSet"},
           "notifications": ["HotspotCount", "ItemCount"], "number": "Hud/Badge/Number"}],
         "children": [{"name": "Number", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]},
        {"name": "Opener", "components": [{"$type": "UI_TravelGuide_Opener", "TravelGuideIdx": 1, "travelGuide": "Guide",
          "currentpopup": "Other"}]}]}]})");
  }
  // The counters are initialised before the HUD is loaded, so the badge finds them ready when it
  // starts.
  void StartHud() {
    Start();
    Asset<nelva::TravelGuideNotificationManager>("Counters")->Init();
    game.Load("hud", engine::LoadSceneMode::Additive);
    game.Frame();
  }
  nelva::IntAsset* Counter(const std::string& name) { return Asset<nelva::IntAsset>(name); }
  // The value is set first because the event hands over the counter itself, and listeners read the
  // value from it. The badge is bound to NotificationSet and not to Notify, so the step from one
  // event to the other is tested as well.
  void Announce(const std::string& name, int value) {
    Counter(name)->CurrentValue = value;
    Asset<nelva::IntAssetGameEvent>("Notify")->Raise(engine::Ref<nelva::IntAsset>(Counter(name)));
  }
  nelva::UI_Popup_TravelGuide* Guide() { return On<nelva::UI_Popup_TravelGuide>("Guide"); }
};

TEST_F(GuideTest, ABadgeShowsTheSumOfItsCountersUpToNinePlus) {
  StartHud();
  engine::SceneObject* badge = game.FindObject("Hud/Badge");
  struct Case {
    int hotspots, items;
    bool shown;
    const char* text;
  };
  // The cases share one badge, which is checked after both counters are announced. 3 + 6 = 9 is
  // still written out, 4 + 6 = 10 becomes 9+, and a sum of 0 hides the badge while its text is set
  // to 0. That last case leaves the badge hidden for the CareerCount check.
  for (const Case& c : {Case{3, 6, true, "9"}, Case{4, 6, true, "9+"}, Case{0, 1, true, "1"}, Case{0, 0, false, "0"}}) {
    Announce("HotspotCount", c.hotspots);
    Announce("ItemCount", c.items);
    EXPECT_EQ(badge->ActiveSelf(), c.shown) << c.hotspots << " and " << c.items;
    EXPECT_EQ(game.Find<engine::Text>("Hud/Badge/Number")->text, c.text);
  }
  Announce("CareerCount", 5);
  EXPECT_FALSE(badge->ActiveSelf()) << "a counter it does not list changes nothing";
  // The default of -1 tells a stored 0 from a counter that was not stored.
  EXPECT_EQ(preferences->GetInt("ItemCount", -1), 0) << "each announced counter is stored under its name";
  EXPECT_EQ(preferences->GetInt("CareerCount", -1), 5);
}

TEST_F(GuideTest, OpeningResetsTheFirstTabsCounterAndATabWaitsForTheOneBeforeItToUnload) {
  StartHud();
  Announce("CareerCount", 2);
  Announce("HotspotCount", 3);
  Open("Guide");
  EXPECT_EQ(RecordingTab::Calls(), (Names{"init A"}));
  EXPECT_EQ(preferences->GetInt("CareerCount", -1), 0) << "the first tab's counter is stored as 0 at once";
  EXPECT_EQ(Counter("HotspotCount")->CurrentValue, 3) << "the other tabs keep theirs";

  // B's counter is reset as soon as the tab is asked for, while A is still unloading. B's init has
  // to wait until Release lets A finish.
  Guide()->GoToTab(1);
  EXPECT_EQ(RecordingTab::Calls(), (Names{"init A", "unload A"}));
  EXPECT_EQ(Counter("HotspotCount")->CurrentValue, 0);
  On<RecordingTab>("Guide", "A")->Release();
  EXPECT_EQ(RecordingTab::Calls(), (Names{"init A", "unload A", "init B"}));
  EXPECT_EQ(Guide()->CurrentController().Get(), On<RecordingTab>("Guide", "B"));

  Guide()->GoToTab(1);
  Guide()->GoToTab(7);
  EXPECT_EQ(RecordingTab::Calls().size(), 3u) << "the tab shown and a tab that does not exist do nothing";
}

TEST_F(GuideTest, TheOpenerHearsOnceFromBeforeItsRequestAndWaitsForTheGuideItself) {
  StartHud();
  windows->NavigateTo(Id("Other"));
  game.Frame();
  auto* opener = game.Find<nelva::UI_TravelGuide_Opener>("Hud/Opener");
  const std::size_t before = windows->OnWindowShown.Size();
  opener->OpenTravelGuide();
  opener->OpenTravelGuide();
  EXPECT_EQ(windows->OnWindowShown.Size(), before + 1);
  // The handler is called by hand with the wrong window, which it must let pass without giving up
  // its listener.
  opener->HandleOnWindowPreShow(windows->GetWindow(Id("Other")));
  EXPECT_EQ(windows->OnWindowShown.Size(), before + 1) << "another window leaves it listening";
  game.Frame(20);
  ASSERT_NE(Guide(), nullptr);
  // The guide opens on its first tab, and the opener then asks for index 1. A is not released in
  // this test, so it stays the current tab.
  EXPECT_EQ(Guide()->CurrentController().Get(), On<RecordingTab>("Guide", "A")) << "B waits for A to unload";
  EXPECT_EQ(windows->OnWindowShown.Size(), before);
  EXPECT_EQ(View("Other"), nullptr) << "the popup it was asked to close";
}

TEST_F(GuideTest, AFinishedGameStateClosesTheGuideAsItsCloseButtonDoes) {
  StartHud();
  Open("Guide");
  Asset<nelva::GameStateGameEvent>("StateFinished")->Raise(engine::Ref<nelva::GameState>(Asset<nelva::GameState>("Somewhere")));
  game.Frame(3);
  EXPECT_EQ(View("Guide"), nullptr);
}

}  // namespace
}  // namespace shell_test
