// The popup stack: opening and its refusals, visibility and draw order, closing, back, loading popups and the
// background capture.

#include <gtest/gtest.h>

#include "game/windows/window_manager_helper.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

using Back = wm::WindowManager::BackResult;
using Visibility = wm::WindowVisibility;
using Priority = wm::NavigationActionPriority;

// Turns the manager's events into short strings, so that a whole sequence can be compared as one
// list and a failure prints readable text.
class PopupProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PopupProbe>& type) { type.Base<engine::Component>(); }
  // Writes the result, the window left and the window now on top, with a dash for a null id.
  // Closing Card over Info gives "PopupBack Card Info".
  void Heard(Back result, engine::Ref<wm::WindowIDAsset> left, engine::Ref<wm::WindowIDAsset> top) {
    reports.push_back(std::string(wm::NameOf(result)) + " " + (left ? left->Name() : "-") + " " + (top ? top->Name() : "-"));
  }
  void Visible(wm::Window* window, Visibility visibility) {
    changes.push_back(window->WindowId->Name() + " " + wm::NameOf(visibility));
  }
  std::vector<std::string> reports, changes;
};

// Opens and closes popups over navigation windows. Stack() lists the popups from the top down. The
// tests check IsReady because a manager left busy would queue later requests instead of running
// them.
class PopupsTest : public WindowsTest {
 protected:
  void Listen() {
    engine::Register<PopupProbe>("WindowsTests.PopupProbe");
    probe = game.FindObject("Ground")->AddComponent<PopupProbe>();
    manager->OnBack.Add({probe, &PopupProbe::Heard});
    manager->OnVisibilityChanged.Add({probe, &PopupProbe::Visible});
  }
  // A higher index among siblings is drawn later, so comparing two indices tells which view is in
  // front. The window must be loaded, as its view is dereferenced.
  int Sibling(const std::string& name) { return wm::WindowManagerHelper::GetSiblingIndex(*Record(name)->ViewObject); }
  /// The position of the first line holding `part`, or -1.
  int LineOf(std::string_view part) const {
    // The first match counts, so comparing two results gives the order in which two events first
    // appeared in the log.
    for (std::size_t i = 0; i < game.Lines().size(); ++i) {
      if (game.Lines()[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
  PopupProbe* probe = nullptr;
};

TEST_F(PopupsTest, StackedPopupsVisibilityDrawOrderAndClosing) {
  Write({Nav("Home", 1, {}), Popup("Info"), Popup("Card")});
  Start("Home");
  Listen();
  manager->NavigateTo(Id("Info"));
  manager->NavigateTo(Id("Card"));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card", "Info"}));
  EXPECT_EQ(manager->CurrentPopup, Record("Card"));
  EXPECT_EQ(Record("Info")->Visibility, Visibility::Background);
  EXPECT_EQ(Record("Home")->Visibility, Visibility::Background);
  EXPECT_LT(Sibling("Home"), Sibling("Info"));
  EXPECT_LT(Sibling("Info"), Sibling("Card"));

  manager->ClosePopup(Id("Card"));
  EXPECT_EQ(probe->reports.back(), "PopupBack Card Info");
  EXPECT_EQ(Record("Info")->Visibility, Visibility::Foreground);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home", "Info"}));

  // Closing the lower popup reports the top one as the window left, and the top one stays in front.
  manager->NavigateTo(Id("Card"));
  manager->ClosePopup(Id("Info"));
  EXPECT_EQ(probe->reports.back(), "PopupBack Card Card");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card"}));
  EXPECT_EQ(Record("Card")->Visibility, Visibility::Foreground);

  manager->Back();
  EXPECT_EQ(probe->reports.back(), "PopupBack Card Home");
  EXPECT_EQ(Record("Home")->Visibility, Visibility::Foreground);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home"}));
  // Opening Info moves Home back, opening Card moves Info back, closing Card brings Info forward,
  // opening Card again moves Info back, and closing the last popup brings Home forward. Closing
  // the covered Info adds no entry. Card has none, as it was on top whenever it was open.
  EXPECT_EQ(probe->changes, (std::vector<std::string>{"Home Background", "Info Background", "Info Foreground", "Info Background",
                                                      "Home Foreground"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, RefusedOpeningsAndClosings) {
  Write({Nav("Home", 1, {"Map"}), Nav("Map", 2, {"Home"}), Popup("Info", R"(, "allowedWindows": ["Home"])"), Popup("Card"),
         Popup("Gate"), Popup("Bare")});
  Start("Map");
  manager->NavigateTo(Id("Info"));
  EXPECT_TRUE(game.Logged("Popup: " + Text("Info") + " can't be shown in " + Text("Map") + " discarding."));
  EXPECT_TRUE(Stack().empty());

  manager->NavigateTo(Id("Card"));
  manager->NavigateTo(Id("Card"));
  EXPECT_TRUE(game.Logged("Window manager is already in popup: " + Text("Card") + ". Skipping.", LogLevel::Warning));
  manager->NavigateTo(Id("Gate"));
  manager->NavigateTo(Id("Card"));  // open, but covered by Gate
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Gate", "Card"}));
  // The count is one because the earlier request, made while Card was on top, gets a different
  // message.
  EXPECT_EQ(Count("Card (Trelvix.WindowManager.WindowIDAsset) open under another popup. Skipping."), 1);

  // The last argument is the place in the stack, counted from the top. Two popups are open, so the
  // greatest usable index is 2, beneath Card, and 5 is corrected to that.
  manager->NavigateTo(Id("Bare"), std::nullopt, Priority::ExecuteWhenReady, 5);
  EXPECT_TRUE(game.Logged("Correcting popup index to 2", LogLevel::Warning));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Gate", "Card", "Bare"}));
  // The popup opened last is the current one, even at the bottom of the stack.
  EXPECT_EQ(manager->CurrentPopup, Record("Bare"));

  manager->ClosePopup(Id("Info"));
  EXPECT_TRUE(game.Logged("Popup: " + Text("Info") + " isn't in popup stack. Skipping close.", LogLevel::Warning));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, BackClosesPopupsUnlessTheyCannotBeDismissed) {
  Write({Nav("Home", 1, {"Map"}), Nav("Map", 2, {"Home"}), Popup("Gate", R"(, "canBeDismissed": false)")});
  Start("Home");
  Listen();
  // Map has Home as a back window, so a back that slipped past the popup into the graph would show
  // Home and fail the last check.
  manager->NavigateTo(Id("Map"));
  manager->NavigateTo(Id("Gate"));
  manager->Back(false);
  EXPECT_EQ(probe->reports.back(), "PopupCantBeDissmissed - Gate");
  EXPECT_TRUE(game.Logged("Current popup can't be dismissed"));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Gate"}));
  manager->Back(true);
  EXPECT_TRUE(game.Logged("Force closing popup: " + Text("Gate")));
  EXPECT_EQ(probe->reports.back(), "PopupBack Gate Map");
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Map"}));  // the window stayed
}

TEST_F(PopupsTest, LoadingPopupClosesTheOthersAndBlocksNewOnes) {
  const std::string animated = std::string(", ") + kTransitions;
  Write({Nav("Home", 1, {}), Popup("Info", animated, "views/animated"), Popup("Card", animated, "views/animated"),
         Popup("Loading", R"(, "isLoadingWindow": true)" + animated, "views/animated"), Popup("Gate")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  // The frames let Info's entry finish, so that the next request runs at once and not from the
  // queue.
  game.Frame(12);
  manager->NavigateTo(Id("Card"));
  game.Frame(12);
  manager->NavigateTo(Id("Loading"));
  game.Frame(12);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Loading"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home", "Loading"}));
  EXPECT_EQ(Count(Text("Card") + " started animation Entry"), 1);
  // The popups are hidden without playing their exits, though their views have them. A sum of zero
  // means that both counts are zero.
  EXPECT_EQ(Count(Text("Card") + " started animation Exit") + Count(Text("Info") + " started animation Exit"), 0);
  EXPECT_TRUE(game.Logged("Enqueue close all popups by loading window"));
  const int card = LineOf("Window hided: " + Text("Card"));
  const int info = LineOf("Window hided: " + Text("Info"));
  // LineOf gives -1 for a missing line, which would pass the comparison below. With Card's line
  // known to exist, a missing line for Info fails it as well.
  ASSERT_GE(card, 0);
  EXPECT_LT(card, info);
  EXPECT_TRUE(game.Logged("Processing navigation queue internal: NavigationAction : ClosePopupInternal : " + Text("Card")));
  EXPECT_TRUE(manager->IsShowingLoadingWindow());

  // The manager is ready at this point, so the refusal depends on the loading popup being open and
  // not on a running transition.
  manager->NavigateTo(Id("Gate"));
  EXPECT_TRUE(game.Logged(
      "You can't stack popups over a loading popup. The popup: " + Text("Gate") + " cannot be loaded over: " + Text("Loading"),
      LogLevel::Warning));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Loading"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, QueuedRequestsWaitBehindAPopupBeingPrepared) {
  // A popup with a background effect is prepared over a frame: the manager is busy until it shows.
  game.Write("templates/effects/blur.json", R"({"name": "Blur", "components": [{"$type": "Camera"}]})");
  game.Write("templates/effects/flat.json", R"({"name": "Flat"})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/blur")"), Popup("Card", R"(, "effect": "effects/flat")"),
         Popup("Loading", R"(, "isLoadingWindow": true)"), Popup("Gate")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  EXPECT_TRUE(manager->isProcessingPopup);
  EXPECT_TRUE(game.Logged(Text("Info") + " has background effect."));
  EXPECT_TRUE(game.Logged("Taking screenshot"));
  // No device is attached in this suite, so no picture is taken, but the preparation still goes
  // through its steps.
  EXPECT_TRUE(game.Logged("There is no renderer: the background of " + Text("Info") + " is not captured."));
  manager->ClosePopup(Id("Info"));  // waits behind the opening
  manager->NavigateTo(Id("Loading"));
  manager->NavigateTo(Id("Gate"));
  // Gate is refused when it is asked for, not when its turn comes, because Loading is already in
  // the queue ahead of it.
  EXPECT_TRUE(game.Logged(
      "There are a navigate to a loading window in queue: NavigationAction : NavigateTo : " + Text("Gate") + " Skipping.",
      LogLevel::Warning));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home"}));
  game.Frame(2);
  // Within two frames the queue is worked through: Info opens, its waiting close hides it, and
  // Loading opens.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Loading"}));
  EXPECT_TRUE(game.Logged("Window hided: " + Text("Info")));
  EXPECT_EQ(game.FindObject("Blur"), nullptr);  // the effect instance is gone
  EXPECT_TRUE(manager->IsReady());

  // An effect without a camera captures nothing; the popup still opens.
  manager->Back(true);
  // Loading had to be closed first, since a popup asked for over a loading popup is refused.
  manager->NavigateTo(Id("Card"));
  game.Frame(1);
  EXPECT_TRUE(game.Logged("is not an object template with a camera. No background is captured.", LogLevel::Warning));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card"}));
}

TEST_F(PopupsTest, APopupClosedWhileCoveredIsInFrontWhenOpenedAgain) {
  Write({Nav("Home", 1, {}), Popup("Info"), Popup("Card")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  manager->NavigateTo(Id("Card"));
  manager->ClosePopup(Id("Info"));  // closed while Card covers it
  manager->ClosePopup(Id("Card"));
  // Info was in the background when it was closed, so opening it has to set its visibility afresh
  // instead of keeping the old value.
  manager->NavigateTo(Id("Info"));
  EXPECT_EQ(manager->CurrentPopup, Record("Info"));
  EXPECT_EQ(Record("Info")->Visibility, Visibility::Foreground);
  EXPECT_EQ(Record("Home")->Visibility, Visibility::Background);
}

TEST_F(PopupsTest, AnImmediateCloseDuringThePreparationKeepsThePopupShut) {
  game.Write("templates/effects/blur.json", R"({"name": "Blur", "components": [{"$type": "Camera"}]})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/blur")"), Popup("Card")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  // The case needs the capture still pending; a popup that had opened at once would not test it.
  ASSERT_TRUE(manager->isProcessingPopup);
  manager->NavigateTo(Id("Card"));  // waits behind the opening
  // The priority takes this close past the queue, where Card is waiting. An ordinary close would
  // wait until the opening is done.
  manager->ClosePopup(Id("Info"), Priority::ExecuteImmediate);
  EXPECT_TRUE(Stack().empty());
  game.Frame(2);
  // The capture ends after the close: the closed popup is not shown, and the queue goes on.
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home", "Card"}));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card"}));
  EXPECT_FALSE(manager->isProcessingPopup);
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, ClosingACoveredPopupWithAnExitLetsTheQueueGoOn) {
  const std::string animated = std::string(", ") + kTransitions;
  Write(
      {Nav("Home", 1, {}), Popup("Info", animated, "views/animated"), Popup("Card", animated, "views/animated"), Popup("Gate")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  game.Frame(12);
  manager->NavigateTo(Id("Card"));
  game.Frame(12);
  ASSERT_TRUE(manager->IsReady());
  manager->ClosePopup(Id("Info"));  // under Card, with an exit of its own
  manager->NavigateTo(Id("Gate"));  // waits behind that exit
  // Info's exit plays although it is covered, and its end has to release the manager just as a top
  // popup's does; otherwise Gate would stay in the queue.
  game.Frame(12);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Gate", "Card"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home", "Card", "Gate"}));
  EXPECT_TRUE(manager->IsReady());
}

// A back asked for while a popup is on top is meant for that popup. Two of them queued while it opens (two
// presses, or two handlers of one press) close it once: the second finds it closed and is dropped, where it would
// have gone back in the graph.
TEST_F(PopupsTest, ABackQueuedForAPopupThatClosedMeanwhileIsDropped) {
  const std::string animated = std::string(", ") + kTransitions;
  Write({Nav("Home", 1, {"Map"}), Nav("Map", 2, {"Home"}), Popup("Info", animated, "views/animated")});
  Start("Home");
  // Map has Home to go back to, so a second back let through to the graph would show Home instead
  // of Map.
  manager->NavigateTo(Id("Map"));
  game.Frame(12);
  manager->NavigateTo(Id("Info"));
  ASSERT_FALSE(manager->IsReady()) << "Info's entry plays";
  manager->Back(true);
  manager->Back(true);
  game.Frame(30);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Map"}));
  EXPECT_TRUE(game.Logged("The popup a queued back was meant for is closed already: " + Text("Info")));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, ABackQueuedForAPopupThatIsCoveredMeanwhileIsDropped) {
  const std::string animated = std::string(", ") + kTransitions;
  Write({Nav("Home", 1, {}), Popup("Info", animated, "views/animated"), Popup("Card")});
  Start("Home");
  manager->NavigateTo(Id("Info"));
  manager->Back(true);  // meant for Info, whose entry plays
  // Goes past the queued back and puts Card at index 0, the top of the stack, while Info's entry
  // is still running.
  manager->NavigateTo(Id("Card"), std::nullopt, Priority::ExecuteImmediate, 0);
  game.Frame(30);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card", "Info"})) << "Card, opened after the press, stays";
  EXPECT_TRUE(game.Logged("The popup a queued back was meant for is covered by " + Text("Card") + ": " + Text("Info")));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(PopupsTest, ABackQueuedOverALoadingPopupLetsLaterRequestsQueue) {
  const std::string animated = std::string(", ") + kTransitions;
  Write({Nav("Home", 1, {"Map"}), Nav("Map", 2, {"Home"}),
         Popup("Loading", R"(, "isLoadingWindow": true)" + animated, "views/animated")});
  Start("Home");
  manager->NavigateTo(Id("Loading"));
  manager->Back(true);
  // Unlike the popup Gate in the tests above, Map is a navigation window and is not refused: it
  // waits behind the back as the second entry.
  manager->NavigateTo(Id("Map"));
  EXPECT_EQ(manager->NavigationQueue.size(), 2u);
  game.Frame(30);
  // The order of the queue matters here: the back closes Loading first, and the move to Map then
  // finds no popup open.
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Map"}));
  EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace windows_test
