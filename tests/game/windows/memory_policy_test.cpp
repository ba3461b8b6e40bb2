// Loading and unloading views by the two memory policies, at once and through the daemons, with canvas overrides.

#include <gtest/gtest.h>

#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

// Counts finished daemon cycles, so that a test can tell the end of a cycle from the loading or
// unloading of a single view. Listen hangs it on a scene object and binds its methods.
class DaemonProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DaemonProbe>& type) { type.Base<engine::Component>(); }
  void Preloaded() { ++preloads; }
  void Unloaded() { ++unloads; }
  int preloads = 0, unloads = 0;
};

// Runs the manager under chosen preload and unload policies and reads the outcome from its list of
// loaded windows and the log. The using declarations are public because GuideRebuilt, a free
// function, reaches these members through a reference.
class MemoryPolicyTest : public WindowsTest {
 public:
  using WindowsTest::game;
  using WindowsTest::Id;
  using WindowsTest::Record;
  using WindowsTest::Start;
  using WindowsTest::Text;
  using WindowsTest::Write;

 protected:
  // Call it after Start, as it needs the manager and the Ground object of the loaded scene. Cycles
  // that end earlier go uncounted.
  void Listen() {
    engine::Register<DaemonProbe>("WindowsTests.DaemonProbe");
    probe = game.FindObject("Ground")->AddComponent<DaemonProbe>();
    manager->OnPreloadDaemonCicleFinish.Add({probe, &DaemonProbe::Preloaded});
    manager->OnPostUnloadDaemonCicleFinish.Add({probe, &DaemonProbe::Unloaded});
  }
  // Keeps the order of windowsLoaded, so a comparison checks the order of loading as well as the
  // set of windows.
  std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const wm::Window* window : manager->windowsLoaded) names.push_back(window->WindowId->Name());
    return names;
  }
  DaemonProbe* probe = nullptr;
};

TEST_F(MemoryPolicyTest, PreloadAllAtOnceLoadsTheLastFirst) {
  // Write takes the preload policy first and the unload policy second. With a delay of -1 the work
  // is done within Start, so the checks below need no frame.
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"}), Nav("Shop", 3, {}), Popup("Info")}, Policy("All", -1),
        Policy("All", -1));
  Start("Menu");
  // Menu is first because it is shown and loads on demand. The others come off the end of the
  // queue: Info, Shop, Guide, the reverse of the order written.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Info", "Shop", "Guide"}));
  for (const char* name : {"Guide", "Shop", "Info"}) {
    EXPECT_TRUE(Record(name)->IsLoaded());
    EXPECT_FALSE(Record(name)->IsActive());
  }
  EXPECT_TRUE(game.Logged("Window: " + Text("Menu") + "It's not currently loaded, it will be loaded by demand."));
  EXPECT_TRUE(game.Logged("Window: " + Text("Info") + " removed from windows to load queue."));
  EXPECT_TRUE(game.Logged(Text("Info") + " hasn't a PopupWindowView component attached to it. Adding one."));
  EXPECT_TRUE(game.Logged(Text("Menu") + " hasn't a WindowLogic component attached to it."));
  EXPECT_TRUE(manager->windowsToLoad.empty());
}

TEST_F(MemoryPolicyTest, UnloadNoneDestroysWhatIsNotOnScreen) {
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"}), Popup("Info")}, Policy("None", -1), Policy("None", -1));
  Start("Menu");
  // The Ref turns false once its object is destroyed, which lets the check after the frame watch
  // the old view.
  engine::Ref<engine::SceneObject> menuView = Record("Menu")->ViewObject;
  manager->NavigateTo(Id("Guide"));
  EXPECT_FALSE(Record("Menu")->IsLoaded());
  EXPECT_TRUE(game.Logged("Window: " + Text("Menu") + " unloaded."));
  manager->NavigateTo(Id("Info"));
  manager->ClosePopup(Id("Info"));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Guide"}));
  game.Frame();
  EXPECT_FALSE(menuView);  // destroyed at the end of the frame
  // Menu's old view is gone by now, so going back has to load it again before it can show.
  manager->Back();
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
}

TEST_F(MemoryPolicyTest, SpecificPreloadsAndKeepsWhatTheCurrentWindowNames) {
  Write({Nav("Menu", 1, {"Guide"}, R"(, "specificPreload": ["Shop", "Splash", ""])"),
         Nav("Guide", 2, {"Menu"}, R"(, "specificPreload": ["Menu"])"), Nav("Shop", 3, {})},
        Policy("Specific", -1), Policy("Specific", -1));
  Start("Menu");
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Shop"}));
  manager->NavigateTo(Id("Guide"));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Guide"}));  // Shop is not named by Guide
  EXPECT_TRUE(game.Logged("Window: " + Text("Shop") + " unloaded."));
}

TEST_F(MemoryPolicyTest, UnloadConnectedKeepsTheNeighbours) {
  // The links form a chain, Menu to Guide to Shop, so Menu is a neighbour of Guide but two steps
  // from Shop.
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu", "Shop"}), Nav("Shop", 3, {"Guide"}), Popup("Info")},
        Policy("None", -1), Policy("Connected", -1));
  Start("Menu");
  manager->NavigateTo(Id("Guide"));
  EXPECT_TRUE(Record("Menu")->IsLoaded());  // connected to Guide
  manager->NavigateTo(Id("Shop"));
  EXPECT_FALSE(Record("Menu")->IsLoaded());
  EXPECT_TRUE(Record("Guide")->IsLoaded());
  manager->NavigateTo(Id("Info"));
  manager->ClosePopup(Id("Info"));
  EXPECT_FALSE(Record("Info")->IsLoaded());  // a closed popup always goes
}

TEST_F(MemoryPolicyTest, PreloadDaemonLoadsOneViewADelayAndSkipsABrokenOne) {
  Write({Nav("Home", 1, {"Map", "Shop", "Broken", "Far"}), Nav("Map", 2, {}), Nav("Shop", 2, {}),
         Nav("Broken", 2, {}, "", "views/missing"), Nav("Far", 2, {})},
        Policy("Connected", 0.5f), Policy("All", -1));
  Start("Home");
  Listen();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Home"}));
  // The checks fall at 32, 62, 92 and 122 frames, with one 0.5 s delay per window. The two extra
  // frames at the start keep the later checks a little past the wake-up.
  game.Frame(32);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Home", "Map"}));
  game.Frame(30);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Home", "Map", "Shop"}));
  game.Frame(30);  // Broken: its view cannot be made, and it leaves the queue
  EXPECT_TRUE(
      game.Logged("Window: " + Text("Broken") + " can't be loaded: the resource at 'views/missing' is not a view template.",
                  LogLevel::Error));
  game.Frame(30);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Home", "Map", "Shop", "Far"}));
  // Far was the last window in the queue, yet the end of the cycle is reported only after a
  // further wait.
  EXPECT_EQ(probe->preloads, 0);
  game.Frame(32);
  EXPECT_EQ(probe->preloads, 1);
  EXPECT_FALSE(manager->preLoadDaemonRunning);
}

TEST_F(MemoryPolicyTest, DaemonsWaitWhileATransitionRuns) {
  const std::string animated = std::string(", ") + kTransitions;
  // The delay of 0.02 s runs out during Home's entry, so what holds Map back in the first check is
  // the transition and not the delay.
  Write({Nav("Home", 1, {"Map"}, animated, "views/animated"), Nav("Map", 2, {})}, Policy("Connected", 0.02f), Policy("All", -1));
  Start("Home");
  game.Frame(3);  // the daemon has woken, but Home's entry still runs
  EXPECT_FALSE(manager->IsReady());
  EXPECT_FALSE(Record("Map")->IsLoaded());
  game.Frame(12);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_TRUE(Record("Map")->IsLoaded());
}

TEST_F(MemoryPolicyTest, UnloadDaemonWaitsItsDelay) {
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"})}, Policy("None", -1), Policy("None", 0.2f));
  Start("Menu");
  Listen();
  manager->NavigateTo(Id("Guide"));
  EXPECT_TRUE(Record("Menu")->IsLoaded());
  game.Frame(14);
  EXPECT_FALSE(Record("Menu")->IsLoaded());
  // As with preloading, the end of the cycle is reported after a further wait, not together with
  // the last unload.
  game.Frame(14);
  EXPECT_EQ(probe->unloads, 1);
}

/// Goes to Guide, whose view is rebuilt after every hide, and back; answers whether its view was rebuilt.
bool GuideRebuilt(MemoryPolicyTest& test, const char* preload) {
  // Unloading is set to All so that the policy leaves the hidden view alone: a changed id then
  // comes from the reset.
  test.Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"}, R"(, "resetAtHide": true)")}, Policy(preload, -1),
             Policy("All", -1));
  wm::WindowManager& manager = test.Start("Menu");
  manager.NavigateTo(test.Id("Guide"));
  // The id is kept rather than a Ref, since the comparison must still work after the old view is
  // destroyed.
  const engine::ObjectId before = test.Record("Guide")->ViewObject.Id();
  manager.Back();
  EXPECT_FALSE(test.Record("Guide")->IsActive());
  const bool rebuilt = test.Record("Guide")->ViewObject.Id() != before;
  EXPECT_EQ(test.game.Logged("Window: " + test.Text("Guide") + " reloaded."), rebuilt);
  return rebuilt;
}

// Menu is linked to Guide, so this policy wants Guide loaded while Menu shows, and hiding it leads
// to a fresh view.
TEST_F(MemoryPolicyTest, ResetAtHideRebuildsTheView) { EXPECT_TRUE(GuideRebuilt(*this, "Connected")); }

TEST_F(MemoryPolicyTest, ResetAtHideKeepsTheViewWithPreloadNone) { EXPECT_FALSE(GuideRebuilt(*this, "None")); }

TEST_F(MemoryPolicyTest, SharedCanvasOverrideStaysWhileUsed) {
  game.Write("templates/windows/overlay.json",
             R"({"name": "Overlay", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}]})");
  // Both popups name one canvas template. Unloading None drops a popup when it closes, and that is
  // what releases its hold on the canvas.
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "canvasPath": "windows/overlay")"),
         Popup("Card", R"(, "canvasPath": "windows/overlay")")},
        Policy("None", -1), Policy("None", -1));
  Start("Home");
  manager->NavigateTo(Id("Info"));
  manager->NavigateTo(Id("Card"));
  engine::Ref<engine::SceneObject> overlay = &Record("Info")->Canvas->Owner();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(Record("Card")->Canvas, Record("Info")->Canvas);
  EXPECT_NE(Record("Info")->Canvas, manager->Canvas);
  EXPECT_EQ(overlay->Parent(), &manager->Owner());
  manager->ClosePopup(Id("Info"));
  game.Frame();
  EXPECT_TRUE(overlay);  // Card still hangs under it
  EXPECT_TRUE(Record("Card")->IsActive());
  manager->ClosePopup(Id("Card"));
  game.Frame();
  EXPECT_FALSE(overlay);
  // With the last user gone the manager's table must be empty too; an entry left there would refer
  // to a destroyed canvas.
  EXPECT_TRUE(manager->loadedWindowCanvas.empty());
}

}  // namespace
}  // namespace windows_test
