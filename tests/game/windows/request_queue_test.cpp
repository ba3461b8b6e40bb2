// Requests queued while the manager is busy, and how they are replayed.

#include <gtest/gtest.h>

#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

class RequestQueueTest : public WindowsTest {
 protected:
  /// Splash has transitions; the windows after it have none.
  void WriteFlow() {
    Write({Nav("Splash", 0, {"Menu"}, std::string(", ") + kTransitions, "views/animated"), Nav("Menu", 1, {"Guide", "Map"}),
           Nav("Guide", 2, {"Menu", "Map"}), Nav("Map", 3, {"Guide"}), Nav("Far", 4, {}),
           Popup("Gate", std::string(R"(, "canBeDismissed": false, )") + kTransitions, "views/animated")});
  }
};

TEST_F(RequestQueueTest, NoReplayBetweenHidingTheOldWindowAndShowingTheNew) {
  WriteFlow();
  Start("Splash");
  game.Frame(12);
  manager->NavigateTo(Id("Menu"));  // Splash's exit keeps the manager busy
  manager->NavigateTo(Id("Guide"));
  manager->NavigateTo(Id("Map"));
  ASSERT_EQ(manager->NavigationQueue.size(), 2u);
  game.Frame(12);
  // Menu has no exit: hiding it for Guide ends at once. Map's request waits until Guide is current.
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Map"}));
  EXPECT_EQ(History(), (std::vector<std::string>{"Map", "Guide", "Menu", "Splash"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(RequestQueueTest, ARefusedReplayLetsTheNextOneRun) {
  WriteFlow();
  Start("Splash");
  game.Frame(12);
  bool lastState = false;
  manager->NavigateTo(Id("Menu"));
  manager->NavigateTo(Id("Far"));  // not connected to Menu
  manager->NavigateTo(Id("Guide"));
  game.Frame(12);
  lastState = manager->IsReady();
  EXPECT_TRUE(
      game.Logged(Text("Far") + " is not connected to " + Text("Menu") + ". Is your flow chart correct?", LogLevel::Error));
  EXPECT_EQ(History(), (std::vector<std::string>{"Guide", "Menu", "Splash"}));
  EXPECT_TRUE(lastState);
  EXPECT_TRUE(manager->NavigationQueue.empty());
}

TEST_F(RequestQueueTest, AQueuedBackIsReplayedForced) {
  WriteFlow();
  Start("Splash");
  game.Frame(12);
  manager->NavigateTo(Id("Gate"));
  manager->Back(false);  // queued without its flag
  EXPECT_TRUE(game.Logged("Added to NavigationQueue: NavigationAction: Back"));
  game.Frame(30);
  EXPECT_TRUE(game.Logged("Processing navigation queue: Back"));
  EXPECT_TRUE(game.Logged("Force closing popup: " + Text("Gate")));
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Splash"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(RequestQueueTest, ACloseWaitsBehindTheOpeningItCloses) {
  WriteFlow();
  Start("Splash");
  game.Frame(12);
  manager->NavigateTo(Id("Menu"));
  manager->NavigateTo(Id("Gate"));
  manager->ClosePopup(Id("Gate"));
  EXPECT_EQ(manager->NavigationQueue.size(), 2u);
  game.Frame(40);
  EXPECT_TRUE(game.Logged("Window showed: " + Text("Gate")));
  EXPECT_TRUE(game.Logged("Window hided: " + Text("Gate")));
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace windows_test
