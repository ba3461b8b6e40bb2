// Moving along the navigation graph: history, back and its strategies, refusals.

#include <gtest/gtest.h>

#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

using Back = wm::WindowManager::BackResult;

// Holds names copied out of the ids, so a report stays readable whatever happens to the assets. An
// empty name stands for a null id.
struct BackReport {
  Back result;
  std::string left, top;
};

// Hears the manager's back reports.
class BackProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackProbe>& type) { type.Base<engine::Component>(); }
  void Heard(Back result, engine::Ref<wm::WindowIDAsset> left, engine::Ref<wm::WindowIDAsset> top) {
    reports.push_back({result, left ? left->Name() : "", top ? top->Name() : ""});
  }
  std::vector<BackReport> reports;
};

// Drives the manager over small graphs. The number given to Nav decides the direction of a link: a
// linked window with a lower number is a back window, one with a higher number leads forward.
class NavigationTest : public WindowsTest {
 protected:
  // Needs the manager and scene that Start provides. A test that skips this call has a null probe
  // and cannot use ExpectReport.
  void Listen() {
    engine::Register<BackProbe>("WindowsTests.BackProbe");
    probe = game.FindObject("Ground")->AddComponent<BackProbe>();
    manager->OnBack.Add({probe, &BackProbe::Heard});
  }
  // Looks at the newest report alone. The ASSERT keeps back() from being called on an empty
  // vector, but it leaves just this helper: the calling test runs on.
  void ExpectReport(Back result, const std::string& left, const std::string& top) {
    ASSERT_FALSE(probe->reports.empty());
    EXPECT_EQ(probe->reports.back().result, result);
    EXPECT_EQ(probe->reports.back().left, left);
    EXPECT_EQ(probe->reports.back().top, top);
  }
  BackProbe* probe = nullptr;
};

TEST_F(NavigationTest, ForwardAndBackAlongTheGraph) {
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu", "Shop"}), Nav("Shop", 3, {"Guide"})});
  Start("Menu");
  Listen();
  EXPECT_TRUE(manager->Initialized);
  EXPECT_EQ(manager->Owner().Position().y, 100);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));

  manager->NavigateTo(Id("Guide"));
  manager->NavigateTo(Id("Shop"));
  // The newest window comes first, and the history includes the current one.
  EXPECT_EQ(History(), (std::vector<std::string>{"Shop", "Guide", "Menu"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Shop"}));
  EXPECT_EQ(Record("Shop")->ViewObject->Name(), Text("Shop"));

  manager->Back();
  ExpectReport(Back::NavigationBack, "Shop", "Guide");
  EXPECT_EQ(History(), (std::vector<std::string>{"Guide", "Menu"}));
  manager->Back();
  ExpectReport(Back::NavigationBack, "Guide", "Menu");
  EXPECT_EQ(History(), (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(game.Logged("Going back to last windowId in HistoryAction"));

  // Menu has no back window.
  manager->Back();
  // Menu's one link, Guide, has 2 against Menu's 1, so it leads forward. No window is left, hence
  // the empty name, while the current window is still reported.
  ExpectReport(Back::NavigationCantGoBack, "", "Menu");
  EXPECT_TRUE(game.Logged("No Window to go back"));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(NavigationTest, RefusalsChangeNothing) {
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"}), Nav("Far", 2, {}), Popup("Info")});
  Start("Menu");
  manager->Init(Id("Guide"));
  manager->NavigateTo(Id("Menu"));
  manager->NavigateTo(Id("Far"));
  manager->NavigateTo(Id("Splash"));  // names no window of the database
  manager->ClosePopup(Id("Menu"));
  EXPECT_TRUE(game.Logged("Window manager already initialized. Skipping.", LogLevel::Warning));
  EXPECT_TRUE(game.Logged("Window manager is already in window: " + Text("Menu") + ". Skipping.", LogLevel::Warning));
  EXPECT_TRUE(
      game.Logged(Text("Far") + " is not connected to " + Text("Menu") + ". Is your flow chart correct?", LogLevel::Error));
  EXPECT_TRUE(game.Logged("Window not found in windowId list. Did you added it to the flow chart?", LogLevel::Error));
  EXPECT_TRUE(game.Logged(Text("Menu") + " isn't a popup. Skipping close.", LogLevel::Warning));
  // The five requests above must leave no trace: nothing added to the history, nothing else shown,
  // and the manager not left busy.
  EXPECT_EQ(History(), (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(NavigationTest, UninitialisedManagerRefusesEveryRequest) {
  Write({Nav("Menu", 1, {})});
  // Starts the game and loads the scene by hand, leaving out Init, because these refusals belong
  // to a manager that has not been initialized.
  game.Start();
  game.Load("start");
  manager = wm::WindowManager::Instance().Get();
  manager->NavigateTo(Id("Menu"));
  manager->Back();
  manager->ClosePopup(Id("Menu"));
  EXPECT_EQ(Count("Window manager not in initialized. Please use Init() before navigating."), 3);
  EXPECT_EQ(manager->CurrentWindow, nullptr);
}

TEST_F(NavigationTest, CantGoBackAndClearHistory) {
  Write({Nav("Splash", 0, {"Menu"}), Nav("Menu", 1, {"Guide", "Splash"}, R"(, "clearHistory": true)"),
         Nav("Guide", 2, {"Menu"}, R"(, "cantGoBack": true)")});
  Start("Splash");
  Listen();
  manager->NavigateTo(Id("Menu"));
  // Splash was shown first, but Menu's clearHistory drops it on arrival.
  EXPECT_EQ(History(), (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(game.Logged("Cleaning history by " + Text("Menu") + " window configuration"));

  manager->NavigateTo(Id("Guide"));
  manager->Back();
  // Guide does have a back window, Menu, so the refusal comes from cantGoBack and not from the
  // graph.
  ExpectReport(Back::NavigationCantGoBack, "", "Guide");
  EXPECT_TRUE(game.Logged("Current has blocked back action, can't go back."));
  EXPECT_EQ(History(), (std::vector<std::string>{"Guide", "Menu"}));

  // From Menu, whose back window Splash is not in the history, back goes by the graph and starts a new history.
  manager->NavigateTo(Id("Menu"));
  // Arriving at Menu has cleared the history again. It holds Menu alone, so Splash, 0 against
  // Menu's 1, can be found through the links but not in the history.
  manager->Back();
  EXPECT_TRUE(game.Logged("Going back using flow chart to a windowId not in HistoryAction"));
  ExpectReport(Back::NavigationBack, "Menu", "Splash");
  EXPECT_EQ(History(), (std::vector<std::string>{"Splash"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Splash"}));
}

TEST_F(NavigationTest, BackJumpsToTheLastMatchInTheHistory) {
  // Shop's back windows are Map (2) and Home (1). After Home, Map, Shop, Home, Shop the window before Shop is Home,
  // which is a back window: back goes there. Going Shop, Far, Shop leaves Far before Shop, not a back window: the
  // search walks the history from the oldest Shop.
  Write({Nav("Home", 1, {"Map", "Shop"}), Nav("Map", 2, {"Shop", "Home"}), Nav("Shop", 3, {"Home", "Map", "Far"}),
         Nav("Far", 4, {"Shop"})});
  Start("Home");
  Listen();
  manager->NavigateTo(Id("Map"));
  manager->NavigateTo(Id("Shop"));
  manager->NavigateTo(Id("Far"));
  manager->NavigateTo(Id("Shop"));
  EXPECT_EQ(History(), (std::vector<std::string>{"Shop", "Far", "Shop", "Map", "Home"}));
  // Beneath the newest Shop lies Far, 4 against Shop's 3, which is no back window. Beneath the
  // oldest Shop lies Map, 2, which is one. The three entries above Map are dropped, and Map and
  // Home stay.
  manager->Back();
  EXPECT_TRUE(game.Logged("Going back using last match in history, jumping in HistoryAction"));
  ExpectReport(Back::NavigationBack, "Shop", "Map");
  EXPECT_EQ(History(), (std::vector<std::string>{"Map", "Home"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Map"}));
}

}  // namespace
}  // namespace windows_test

namespace windows_test {
namespace {

// Reopening the unnamed namespace within one translation unit continues the earlier one, so
// NavigationTest is visible here.
TEST_F(NavigationTest, AWindowWithoutViewIsRefusedAndTheManagerStaysReady) {
  // Broken is a linked window and Bare a popup, so both kinds of request meet a view that cannot
  // be made.
  Write({Nav("Menu", 1, {"Broken"}), Nav("Broken", 2, {"Menu"}, "", "views/missing"), Popup("Bare", "", "views/missing")});
  Start("Menu");
  manager->NavigateTo(Id("Broken"));
  manager->NavigateTo(Id("Bare"));
  EXPECT_EQ(Count("has no view to show. The request is refused."), 2);
  EXPECT_EQ(History(), (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(Stack().empty());
  // A refused request must still release the manager; left busy, it would queue later requests
  // instead of running them.
  EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace windows_test
