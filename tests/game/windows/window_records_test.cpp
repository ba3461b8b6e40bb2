// The window records built from the database: graph queries, placement rules, transition choice, the records of
// the request queue and the start-up failures.

#include <gtest/gtest.h>

#include "game/windows/window_id_asset_game_event.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

using Context = wm::GUIAnimationContext;

std::vector<std::string> Names(const std::vector<wm::NavigationWindow*>& windows) {
  std::vector<std::string> names;
  // A null entry becomes "none" instead of being dereferenced, so a missing window shows up in a
  // failed comparison.
  for (const wm::NavigationWindow* window : windows) names.push_back(window ? window->WindowId->Name() : "none");
  return names;
}

class WindowRecordsTest : public WindowsTest {};

TEST_F(WindowRecordsTest, ConnectionsAreNavigationWindowsOrderedByLevel) {
  Write({Nav("Home", 2, {"Map", "Shop", "Info", "Far", "Splash", "Guide"}), Nav("Map", 1, {"Home"}), Nav("Shop", 3, {"Far"}),
         Nav("Far", 3, {}), Nav("Guide", 2, {}), Popup("Info")});
  Start("Home");
  auto* home = static_cast<wm::NavigationWindow*>(Record("Home"));
  // Info is dropped as a popup, and Splash because it has an identifier but no record. The rest
  // sort by falling level, and Shop and Far, both level 3, keep their listed order.
  EXPECT_EQ(Names(home->ConnectedWindows()), (std::vector<std::string>{"Shop", "Far", "Guide", "Map"}));
  EXPECT_EQ(Count("Window not found in windowId list. Did you added it to the flow chart?"), 1);  // Splash
  // A back window is a connection whose level is not above the window's own: from level 2 that
  // leaves Guide (2) and Map (1), not Shop or Far (3).
  EXPECT_EQ(Names(home->GetBackWindows()), (std::vector<std::string>{"Guide", "Map"}));
  ASSERT_TRUE(home->GetInmediateBackWindows());
  // Only Guide is immediate: it has the highest level among the back windows, 2 against Map's 1.
  EXPECT_EQ(*home->GetInmediateBackWindows(), (std::vector<engine::Ref<wm::WindowIDAsset>>{Id("Guide")}));
  EXPECT_TRUE(home->IsBackWindow(Id("Map")));
  EXPECT_FALSE(home->IsBackWindow(Id("Shop")));
  EXPECT_TRUE(home->BranchesFlow());
  // Shop's only connection is of its own level: a back window. Far has none.
  EXPECT_EQ(Names(static_cast<wm::NavigationWindow*>(Record("Shop"))->GetBackWindows()), (std::vector<std::string>{"Far"}));
  // With no connections the result is an empty optional, not an empty list.
  EXPECT_FALSE(static_cast<wm::NavigationWindow*>(Record("Far"))->GetInmediateBackWindows());
}

TEST_F(WindowRecordsTest, BackWindowByHistory) {
  Write({Nav("Shop", 3, {"Home", "Map"}), Nav("Map", 2, {}), Nav("Home", 1, {}), Nav("Far", 3, {"Home"})});
  Start("Shop");
  auto* shop = static_cast<wm::NavigationWindow*>(Record("Shop"));
  auto* far = static_cast<wm::NavigationWindow*>(Record("Far"));
  auto* map = static_cast<wm::NavigationWindow*>(Record("Map"));
  auto* home = static_cast<wm::NavigationWindow*>(Record("Home"));
  // The history is newest first. Map is the next older entry and a back window of Shop, so it is
  // returned and the fallback by level is not needed.
  EXPECT_EQ(shop->GetBackWindowByHistory({shop, map, home}), map);
  EXPECT_FALSE(game.Logged("No way to go back using history", LogLevel::Warning));
  // Nothing older than the oldest Far: the highest-level back window of the whole history.
  EXPECT_EQ(far->GetBackWindowByHistory({far, home, far}), home);
  EXPECT_TRUE(game.Logged(
      "No way to go back using history. Trying to go back using window level. Are you sure that your flow chart is properly "
      "configured?",
      LogLevel::Warning));
  EXPECT_TRUE(game.Logged("Top back candidate of " + Text("Far") + " :" + Text("Home")));
  // A history that holds just the window itself offers no way back; adding Home, a connection of
  // lower level, does.
  EXPECT_FALSE(shop->CanReturnToPreviousWindow({Id("Shop")}));
  EXPECT_TRUE(shop->CanReturnToPreviousWindow({Id("Shop"), Id("Home")}));
}

TEST_F(WindowRecordsTest, PopupPlacement) {
  // The four popups cover the cases of the rule: an allowed list, a forbidden list, both, and
  // neither. Map has no record here, only an identifier, which is all the check takes.
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "allowedWindows": ["Home"])"), Popup("Card", R"(, "forbiddenWindows": ["Home"])"),
         Popup("Gate", R"(, "allowedWindows": ["Home"], "forbiddenWindows": ["Map"])"), Popup("Bare")});
  Start("Home");
  struct Case {
    const char* popup;
    const char* over;
    bool shown;
  };
  // Info is limited to its allowed Home, while Card is refused over its forbidden Home and
  // accepted over Map. Gate names Home as allowed yet is refused there, since having both lists is
  // a configuration error. Bare has no list and can be shown over Map.
  for (const Case& c : {Case{"Info", "Home", true}, Case{"Info", "Map", false}, Case{"Card", "Home", false},
                        Case{"Card", "Map", true}, Case{"Gate", "Home", false}, Case{"Bare", "Map", true}}) {
    EXPECT_EQ(static_cast<wm::PopupWindow*>(Record(c.popup))->CanBeShownInWindow(Id(c.over)), c.shown)
        << c.popup << " " << c.over;
  }
  EXPECT_EQ(Count(Text("Gate") + ". A popup can't have allowed windows and forbidden windows at the same time"), 1);
}

TEST_F(WindowRecordsTest, TransitionChoice) {
  // The durations 1 to 6 serve as labels: no two entries share one, so the duration found tells
  // which entry was picked.
  Write({Nav("Home", 1, {}, R"(, "animations": [
           {"animationContext": "Entry", "animation": "Tween", "duration": 1},
           {"animationContext": "Entry", "animation": "Tween", "duration": 2, "windowId": "Map"},
           {"animationContext": "Exit", "animation": "Tween", "duration": 3, "windowId": "Map"},
           {"animationContext": "Exit", "animation": "Tween", "duration": 4, "windowId": "Map"},
           {"animationContext": "Loop", "duration": 5}, {"animationContext": "Loop", "animation": "Idle", "duration": 6}])"),
         Nav("Map", 1, {})});
  Start("Map");
  wm::Window* home = Record("Home");
  wm::Window* map = Record("Map");
  struct Case {
    Context context;
    wm::Window* reference;
    float duration;  ///< of the transition chosen; 0 for none
  };
  // Entry for Map takes the one that names Map (2), and for Home falls back to the general one
  // (1). Exit for Map takes the later of two equal matches (4); for Home there is no general Exit,
  // so nothing is chosen. Without a reference the first Exit listed is used (3), though it names
  // Map. The first Loop has no clip, so nothing is chosen even though the second has one.
  // ExitReturning has no entry and does not fall back to Exit.
  for (const Case& c : {Case{Context::Entry, nullptr, 1}, Case{Context::Entry, map, 2}, Case{Context::Entry, home, 1},
                        Case{Context::Exit, map, 4}, Case{Context::Exit, home, 0}, Case{Context::Exit, nullptr, 3},
                        Case{Context::Loop, nullptr, 0}, Case{Context::ExitReturning, map, 0}}) {
    const wm::GUIAnimation* chosen = home->GetAnimationOfContext(c.context, c.reference);
    // A null result reads as 0, which no entry uses as its duration.
    EXPECT_EQ(chosen ? chosen->duration : 0, c.duration) << wm::NameOf(c.context);
  }
  // The first loop has no clip: the context is ignored, with a warning.
  EXPECT_TRUE(game.Logged(Text("Home") + " has an context with context Loop but doesn't have any animation attached. Ignoring "
                                         "animation context.",
                          LogLevel::Warning));
  // The name is the context, an underscore and the window's text if there is one. "Entry_" is also
  // a trigger and state name in the test controller, so the two have to stay in step.
  EXPECT_EQ(wm::GUIAnimation(Context::Entry, nullptr, 1).GetGUIAnimationName(), "Entry_");
  EXPECT_EQ(wm::GUIAnimation(Context::ExitReturning, nullptr, 0, 1, Id("Map")).GetGUIAnimationName(),
            "ExitReturning_" + Text("Map"));
}

TEST_F(WindowRecordsTest, QueuedRequestsCompareByValue) {
  Write({Nav("Home", 1, {}), Popup("Info")});
  Start("Home");
  using Action = wm::NavigationAction;
  wm::Window* info = Record("Info");
  const wm::WindowConfiguration a(std::vector<wm::WindowParameter>{1, std::string("x")});
  // Built separately from equal values, so equality can only come from comparing the contents.
  const wm::WindowConfiguration b(std::vector<wm::WindowParameter>{1, std::string("x")});
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.Hash(), b.Hash());
  EXPECT_NE(a, wm::WindowConfiguration(std::vector<wm::WindowParameter>{2, std::string("x")}));
  EXPECT_EQ(wm::WindowConfiguration().Hash(), 0u);

  const wm::WindowAndNavigationAction open{Action::NavigateTo, wm::WindowAndConfiguration{info, a, 0}};
  const wm::WindowAndNavigationAction openAgain{Action::NavigateTo, wm::WindowAndConfiguration{info, b, 3}};
  EXPECT_EQ(open, openAgain);  // the stack position is not compared
  // The hash has to ignore the positions 0 and 3 as well, or two equal requests would hash apart.
  EXPECT_EQ(open.Hash(), openAgain.Hash());
  // A missing configuration is unequal to a given one, and the same window and configuration under
  // another action are unequal too.
  EXPECT_NE(open, (wm::WindowAndNavigationAction{Action::NavigateTo, wm::WindowAndConfiguration{info, std::nullopt, 0}}));
  EXPECT_NE(open, (wm::WindowAndNavigationAction{Action::ClosePopup, wm::WindowAndConfiguration{info, a, 0}}));
  EXPECT_EQ((wm::WindowAndNavigationAction{Action::Back, std::nullopt}),
            (wm::WindowAndNavigationAction{Action::Back, std::nullopt}));

  EXPECT_EQ(open.ToString(), "NavigationAction : NavigateTo : " + Text("Info"));
  EXPECT_EQ((wm::WindowAndNavigationAction{Action::ClosePopupInternal, wm::WindowAndConfiguration{info, {}, 0}}).ToString(),
            "NavigationAction : ClosePopupInternal : " + Text("Info"));
  EXPECT_EQ((wm::WindowAndNavigationAction{Action::Back, std::nullopt}).ToString(), "NavigationAction: Back");
  // NavigateToWithLoading has no text of its own even with a window, and NavigateTo needs a window
  // to be described, so both end in the placeholder text.
  EXPECT_EQ((wm::WindowAndNavigationAction{Action::NavigateToWithLoading, wm::WindowAndConfiguration{info, {}, 0}}).ToString(),
            "Navigation Action ???");
  EXPECT_EQ((wm::WindowAndNavigationAction{Action::NavigateTo, std::nullopt}).ToString(), "Navigation Action ???");
}

TEST_F(WindowRecordsTest, AViewWithoutRectTransformIsReported) {
  // The template has no components at all. The missing RectTransform is logged as an error, but
  // the window is still shown.
  game.Write("templates/views/flat.json", R"({"name": "Flat"})");
  Write({Nav("Home", 1, {}, "", "views/flat")});
  Start("Home");
  EXPECT_TRUE(game.Logged("The view template of " + Text("Home") + " has no RectTransform.", LogLevel::Error));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Home"}));
  nelva::GameEvents::WindowIDAssetGameEvent event;
  EXPECT_EQ(event.arg0label(), "window");
}

TEST_F(WindowRecordsTest, StartFailsWithoutDatabaseOrCanvas) {
  Write({Nav("Home", 1, {})});
  // This replaces the asset file that Write() made, leaving no window settings or database, while
  // the scene and templates stay in place so the run can still load.
  game.Write("assets/windows.json", R"([
    {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true},
    {"$type": "WindowIDAsset", "$name": "Home"}])");
  Start("Home");
  EXPECT_TRUE(game.Logged("There are no settings to load.", LogLevel::Error));
  EXPECT_TRUE(
      game.Logged("Database not found please check the path: '' or use Update database in WindowManager menu.", LogLevel::Error));
  EXPECT_FALSE(manager->Initialized);
}

TEST_F(WindowRecordsTest, StartFailsWithoutCanvas) {
  Write({Nav("Home", 1, {})});
  game.Write("assets/more.json", R"([{"$type": "WindowManagerDatabase", "$name": "NoCanvas"}])");
  // The steps of Start() are spelled out here because the canvas has to be cleared after the
  // content is loaded and before Init() looks for it.
  game.Start();
  game.Load("start");
  game.Asset<wm::WindowManagerDatabase>("WindowManagerDatabase")->canvas = nullptr;
  manager = wm::WindowManager::Instance().Get();
  manager->Init(Id("Home"));
  EXPECT_TRUE(
      game.Logged("Canvas not found please check the path: 'Resources/Canvas' or use Update database in WindowManager menu.",
                  LogLevel::Error));
  EXPECT_FALSE(manager->Initialized);
}

}  // namespace
}  // namespace windows_test
