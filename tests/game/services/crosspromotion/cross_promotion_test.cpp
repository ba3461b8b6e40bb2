/*
 * Covers the promotion of sibling apps from the list of what may be shown to the store page and
 * back. A tap on a page starts an attempt, the answer of the child gate decides whether the link
 * is opened, and a later resume checks whether the app is now installed. The popup and the handler
 * share one config and one set of event assets, and the tests steer them through those events, the
 * set of installed apps and the pause calls. What the game did is read from the opened links and
 * from the config's list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "device/installed_apps.h"
#include "device/system_links.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/register_game_types.h"
#include "game/services/crosspromotion/cross_promotion_handler.h"
#include "game/services/crosspromotion/ui_popup_cross_promotion.h"
#include "game/services/popup_record.h"
#include "game/windows/window_manager.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::CrossPromotionApp;

class Apps final : public device::InstalledApps {
 public:
  // Looks into a set that the tests may change while the game runs.
  bool IsInstalled(std::string_view id) const override { return installed.contains(std::string(id)); }
  std::set<std::string> installed;
};

class Links final : public device::SystemLinks {
 public:
  // Reports success for any link and opens nothing; the order of the calls is kept for the tests.
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Three sibling apps (one of them never promoted), their popup with one page each, and the handler.
class CrossPromotionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // One of the three apps is installed before the handler's Init, which the first test relies
    // on.
    apps.installed = {"org.example.tunes"};
    game.Write("assets/promotion.json", R"([
      {"$type": "CrossPromotionApp", "$name": "Puzzles", "bundleId": "org.example.puzzles",
       "googleStoreUrl": "market://details?id=org.example.puzzles"},
      {"$type": "CrossPromotionApp", "$name": "Tunes", "bundleId": "org.example.tunes",
       "googleStoreUrl": "market://details?id=org.example.tunes"},
      {"$type": "CrossPromotionApp", "$name": "Paint", "bundleId": "org.example.paint", "createUrlScheme": true},
      {"$type": "CrossPromotionConfig", "$name": "Promotions", "crossPromoApps": ["Puzzles", "Tunes", "Paint"]},
      {"$type": "CrossPromotionAppInstaledGameEvent", "$name": "Installed"},
      {"$type": "GameEvent", "$names": ["StoreOpened", "GateCancelled"]},
      {"$type": "BoolGameEvent", "$name": "GateTried"},
      {"$type": "WindowIDAsset", "$names": ["PromotionWindow", "GateWindow", "InstalledWindow"]},
      {"$type": "NVCrossPromotionUtilities", "$name": "Utilities", "prefKeyPopUpZUVO": "puzzlesPopUp",
       "zuvoInstalledPopUp": "InstalledWindow"}
    ])");
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Handler", "components": [{"$type": "CrossPromotionHandler", "urlStoreOpen": {"_Event": "StoreOpened"},
        "_crossPromotionAppInstaledGameEvent": "Installed", "crossPromoConfig": "Promotions"}]},
      {"name": "Popup", "components": [{"$type": "UI_Popup_CrossPromotion", "OnChildLockTried": {"_Event": "GateTried"},
        "OnCrossPromotionAppInstaled": {"_Event": "Installed"}, "OpenCrossPromotionUrl": "StoreOpened",
        "OnChildLockCancelled": {"_Event": "GateCancelled"}, "_crossPromotionConfig": "Promotions",
        "crossPromoAppInstalledPopUp": "InstalledWindow", "childLockPopUp": "GateWindow", "m_WindowID": "PromotionWindow",
        "m_CrossElements": ["Popup/Puzzles", "Popup/Tunes", "Popup/Paint"], "_leftArrow": "Popup/Left",
        "_rightArrow": "Popup/Right", "_zuvo": "Puzzles", "_crossPromotionUtilities": "Utilities"}],
       "children": [
         {"name": "Puzzles", "components": [{"$type": "NVCrossPromotionElement", "m_CrossPromoApp": "Puzzles"}]},
         {"name": "Tunes", "components": [{"$type": "NVCrossPromotionElement", "m_CrossPromoApp": "Tunes"}]},
         {"name": "Paint", "components": [{"$type": "NVCrossPromotionElement", "m_CrossPromoApp": "Paint"}]},
         {"name": "Left"}, {"name": "Right"}]}
    ]})");
    engine::Engine& running = game.Start();
    // Both services are in place before the scene loads and Init runs, so the first list of
    // promotions is already built from this set of apps.
    running.SetService<device::InstalledApps>(&apps);
    running.SetService<device::SystemLinks>(&links);
    game.Load("main");
    game.Find<nelva::CrossPromotionHandler>("Handler")->Init();
  }

  std::vector<std::string> Available() {
    std::vector<std::string> names;
    for (const Ref<CrossPromotionApp>& app : game.Asset<nelva::CrossPromotionConfig>("Promotions")->AvailableCrossPromotions) {
      names.push_back(app->Name());
    }
    return names;
  }
  // Presses the button of one page. This alone opens no link: the store page follows when the gate
  // is passed.
  void Tap(const char* page) { game.Find<nelva::NVCrossPromotionElement>(std::string("Popup/") + page)->ButtonPressed(); }
  void Gate(bool passed) { game.Asset<nelva::BoolGameEvent>("GateTried")->Raise(passed); }
  // Going to the store and coming back is a pause followed by a resume, both within the same
  // frame.
  void Resume() {
    engine::Engine::Current().NotifyPause(true);
    engine::Engine::Current().NotifyPause(false);
  }

  testing_support::TestGame game;
  Apps apps;
  Links links;
};

TEST_F(CrossPromotionTest, OnlyAppsNotInstalledAndNotHandledByTheirSchemeArePromoted) {
  // Tunes is installed and Paint sets createUrlScheme, which leaves Puzzles.
  EXPECT_EQ(Available(), std::vector<std::string>{"Puzzles"});
}

TEST_F(CrossPromotionTest, ReturningFromTheStoreChecksUntilTheAppIsInstalled) {
  // Notes every app announced as installed, so that a second announcement of the same app would
  // show up as a second name.
  struct : nelva::IGameEvent1Register<Ref<CrossPromotionApp>> {
    void OnEventRaised(nelva::GameEventT<Ref<CrossPromotionApp>>&, Ref<CrossPromotionApp> app) override {
      names.push_back(app->Name());
    }
    std::vector<std::string> names;
  } heard;
  auto* event = game.Asset<nelva::CrossPromotionAppInstaledGameEvent>("Installed");
  event->RegisterListener(&heard);
  Resume();
  Tap("Puzzles");
  Gate(true);
  EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=org.example.puzzles"});
  Resume();
  EXPECT_TRUE(heard.names.empty()) << "back without installing: nothing changes";
  // The set changes in the middle of the run, so the handler has to ask the service again on a
  // resume and cannot rely on what it learned in Init.
  apps.installed.insert("org.example.puzzles");
  Resume();
  Resume();
  EXPECT_EQ(heard.names, std::vector<std::string>{"Puzzles"}) << "found once, then the checks stop";
  // Puzzles was the one app on offer, and once installed it leaves the list without another call
  // to Init.
  EXPECT_TRUE(Available().empty());
  // The listener is a local of this test, so it is taken off the event before it goes out of
  // scope.
  event->UnregisterListener(&heard);
}

// The popup hears the gate once per attempt, whatever the taps, and the attempt ends with an answer, a cancel or
// the gate closing; a wrong answer opens nothing.
TEST_F(CrossPromotionTest, EachAttemptListensToTheGateOnceAndEndsWithIt) {
  // A popup that registered again on the second tap would hear the one answer twice and open two
  // pages.
  Tap("Puzzles");
  Tap("Puzzles");
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "two taps, one store page";
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "the answer ended the attempt";

  Tap("Puzzles");
  Gate(false);
  // A right answer with no new tap before it. It would open a second page if the wrong answer had
  // left the popup listening.
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "a wrong answer ends the attempt";

  Tap("Puzzles");
  game.Asset<nelva::GameEvent>("GateCancelled")->Raise();
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "a cancelled gate opens nothing";
}

// A gate closed without an answer ends the attempt a frame later; a passed gate answers while it is being hidden.
TEST_F(CrossPromotionTest, AGateClosedWithoutAnAnswerEndsTheAttempt) {
  using namespace nelva::trelvix::window_manager;
  const auto gate = PopupRecord(game.Asset<WindowIDAsset>("GateWindow"));
  WindowManager& windows = *WindowManager::Instance();

  Tap("Puzzles");
  // The gate is hidden first and the answer comes after it, with no frame between, so the attempt
  // must not end at once when the gate closes.
  windows.OnWindowHidden(gate.get());
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "the answer given as the gate hides counts";

  Tap("Puzzles");
  windows.OnWindowHidden(gate.get());
  // These frames are the one difference from the attempt above: they give the popup time to drop
  // it, so the answer that follows opens nothing and the count stays at 1.
  game.Frame(2);
  Gate(true);
  EXPECT_EQ(links.opened.size(), 1u) << "after the gate has gone, the popup no longer listens";
}

TEST_F(CrossPromotionTest, ArrowsFollowThePage) {
  auto& popup = *game.Find<nelva::UI_Popup_CrossPromotion>("Popup");
  engine::SceneObject& left = *game.FindObject("Popup/Left");
  engine::SceneObject& right = *game.FindObject("Popup/Right");
  // With three pages, page 0 has nothing to its left and page 2 nothing to its right. The last row
  // returns to page 0 to show that an arrow already shown is hidden again.
  const struct {
    int page;
    bool left, right;
  } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {0, false, true}};
  for (const auto& [page, leftShown, rightShown] : cases) {
    popup.CheckArrows(page);
    EXPECT_EQ(left.ActiveSelf(), leftShown) << page;
    EXPECT_EQ(right.ActiveSelf(), rightShown) << page;
  }
  // With the list cut to one entry, page 0 is the first and the last page at once, so both arrows
  // must go.
  popup.m_CrossElements.resize(1);
  popup.CheckArrows(0);
  EXPECT_FALSE(left.ActiveSelf());
  EXPECT_FALSE(right.ActiveSelf()) << "a single page has no page to go to";
}

}  // namespace
