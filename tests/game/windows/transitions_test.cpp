// Transitions played through the views' animators, and the priority rule while they run.

#include <gtest/gtest.h>

#include "game/windows/window_animator.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

using Context = wm::GUIAnimationContext;
using Priority = wm::NavigationActionPriority;

// Notes the public events of the manager.
class EventProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EventProbe>& type) { type.Base<engine::Component>(); }
  void PreShow(wm::Window* window, bool forward) {
    notes.push_back("preshow " + Name(window) + (forward ? " forward" : " back"));
  }
  void Shown(wm::Window* window) { notes.push_back("shown " + Name(window)); }
  void Hidden(wm::Window* window) { notes.push_back("hidden " + Name(window)); }
  void Started(wm::Window* window, Context context) { notes.push_back("start " + Name(window) + " " + wm::NameOf(context)); }
  void Ended(wm::Window* window, Context context) { notes.push_back("end " + Name(window) + " " + wm::NameOf(context)); }
  void State(bool ready) { states.push_back(ready); }
  static std::string Name(wm::Window* window) { return window->WindowId->Name(); }
  std::vector<std::string> notes;
  std::vector<bool> states;
};

class TransitionsTest : public WindowsTest {
 protected:
  void Listen() {
    engine::Register<EventProbe>("WindowsTests.EventProbe");
    probe = game.FindObject("Ground")->AddComponent<EventProbe>();
    manager->OnWindowPreShow.Add({probe, &EventProbe::PreShow});
    manager->OnWindowShown.Add({probe, &EventProbe::Shown});
    manager->OnWindowHidden.Add({probe, &EventProbe::Hidden});
    manager->OnWindowAnimationStart.Add({probe, &EventProbe::Started});
    manager->OnWindowAnimationEnd.Add({probe, &EventProbe::Ended});
    manager->OnStateChanged.Add({probe, &EventProbe::State});
  }
  /// Three animated windows in a row, Menu - Guide - Shop, and Map off Menu.
  void WriteAnimated(const std::string& guideAnimations = kTransitions) {
    const std::string animations = std::string(", ") + kTransitions;
    Write({Nav("Menu", 1, {"Guide", "Map"}, animations, "views/animated"),
           Nav("Guide", 2, {"Menu", "Shop"}, ", " + guideAnimations, "views/animated"),
           Nav("Shop", 3, {"Guide"}, animations, "views/animated"), Nav("Map", 2, {"Menu"}, animations, "views/animated")});
  }
  EventProbe* probe = nullptr;
};

TEST_F(TransitionsTest, ExitAndEntryRunTogetherAndThenTheLoop) {
  WriteAnimated();
  Start("Menu");
  Listen();
  game.Frame(12);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(Record("Menu")->CurrentAnimation, Context::Loop);
  probe->notes.clear();
  probe->states.clear();

  manager->NavigateTo(Id("Guide"));
  EXPECT_FALSE(manager->IsReady());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu", "Guide"}));
  game.Frame(12);
  EXPECT_EQ(probe->notes,
            (std::vector<std::string>{"start Menu Exit", "preshow Guide forward", "start Guide Entry", "end Menu Exit",
                                      "hidden Menu", "end Guide Entry", "shown Guide", "start Guide Loop"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Guide"}));
  EXPECT_TRUE(manager->IsReady());
  EXPECT_FALSE(probe->states.front());
  EXPECT_TRUE(probe->states.back());
}

TEST_F(TransitionsTest, PrioritiesWhileBusy) {
  WriteAnimated();
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  // Busy: dropped, queued once, and a second identical request refused.
  manager->NavigateTo(Id("Menu"), std::nullopt, Priority::ExecuteIfReady);
  manager->NavigateTo(Id("Shop"));
  manager->NavigateTo(Id("Shop"));
  manager->Back(false, Priority::ExecuteIfReady);
  EXPECT_TRUE(game.Logged("Window manager not in stable condition. Aborting navigation.", LogLevel::Warning));
  EXPECT_TRUE(game.Logged("Window manager not in stable condition. Aborting back.", LogLevel::Warning));
  EXPECT_TRUE(game.Logged("Added to NavigationQueue: NavigationAction : NavigateTo : " + Text("Shop")));
  EXPECT_TRUE(
      game.Logged("Already in navigation queue in last position: NavigationAction : NavigateTo : " + Text("Shop") + " Skipping.",
                  LogLevel::Warning));
  ASSERT_EQ(manager->NavigationQueue.size(), 1u);
  // The current window is refused even while busy, and nothing is queued.
  manager->NavigateTo(Id("Guide"));
  EXPECT_EQ(manager->NavigationQueue.size(), 1u);

  game.Frame(30);
  EXPECT_EQ(History(), (std::vector<std::string>{"Shop", "Guide", "Menu"}));
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Shop"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(TransitionsTest, ImmediateRequestSkipsTransitionsAndEndsTheRunningEntry) {
  WriteAnimated();
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  game.Frame(2);  // Guide's entry is under way
  ASSERT_EQ(Record("Guide")->CurrentAnimation, Context::Entry);
  manager->NavigateTo(Id("Shop"), std::nullopt, Priority::ExecuteImmediate);
  // Guide leaves at once; Menu's exit, started by the first change, goes on.
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu", "Shop"}));
  EXPECT_EQ(Record("Guide")->CurrentAnimation, Context::None);
  // Menu's exit may still be running; once it ends nothing keeps the manager busy.
  game.Frame(12);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Shop"}));
  EXPECT_TRUE(manager->IsReady());
  EXPECT_TRUE(manager->windowsInAnimation.empty() ||
              std::all_of(manager->windowsInAnimation.begin(), manager->windowsInAnimation.end(),
                          [](const wm::Window* window) { return window->CurrentAnimation == Context::Loop; }));
  manager->Back();
  game.Frame(12);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Guide"}));
}

TEST_F(TransitionsTest, ImmediateReturnToAWindowStillLeavingKeepsItOnScreen) {
  WriteAnimated();
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  game.Frame(2);  // Menu's exit is under way
  ASSERT_EQ(Record("Menu")->CurrentAnimation, Context::Exit);
  manager->NavigateTo(Id("Menu"), std::nullopt, Priority::ExecuteImmediate);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
  // The exit cut short by the immediate show must not hide Menu when its clip would have ended.
  game.Frame(30);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
  EXPECT_TRUE(manager->IsReady());
  manager->NavigateTo(Id("Guide"));
  game.Frame(30);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Guide"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(TransitionsTest, AnImmediateShowCancelsAnExitStillWaitingItsDelay) {
  WriteAnimated(R"("animations": [{"animationContext": "Entry", "animation": "Tween", "duration": 1},
                                  {"animationContext": "Exit", "animation": "Tween", "delay": 0.5, "duration": 1}])");
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  game.Frame(12);
  manager->NavigateTo(Id("Menu"));
  game.Frame(5);  // Guide's exit waits its delay
  ASSERT_EQ(Record("Guide")->CurrentAnimation, Context::Exit);
  manager->NavigateTo(Id("Guide"), std::nullopt, Priority::ExecuteImmediate);
  game.Frame(60);
  // The delayed exit does not start once its window is back: Guide rests in the pose its entry ends in.
  auto* animator = Record("Guide")->ViewObject->GetComponent<engine::Animator>();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Entry_");
  EXPECT_FALSE(animator->Enabled());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Guide"}));
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(TransitionsTest, DurationSignPicksTheEndingEvent) {
  // Guide's entry ends with its clip's start (negative duration); its exit after a delay held on the first frame.
  WriteAnimated(R"("animations": [{"animationContext": "Entry", "animation": "Tween", "duration": -1},
                                  {"animationContext": "Exit", "animation": "Tween", "delay": 0.5, "duration": 1}])");
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  game.Frame(2);
  EXPECT_EQ(Record("Guide")->CurrentAnimation, Context::None);  // ended at TweenStarted; no loop
  game.Frame(12);
  ASSERT_TRUE(manager->IsReady());

  manager->NavigateTo(Id("Menu"));
  game.Frame(20);  // a third of a second: Guide's exit still waits its delay
  EXPECT_EQ(Record("Guide")->CurrentAnimation, Context::Exit);
  EXPECT_FALSE(manager->IsReady());
  EXPECT_TRUE(game.Logged("Waiting delay started animation: Exit"));
  game.Frame(30);
  EXPECT_TRUE(game.Logged("Waiting delay ended animation: Exit"));
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
}

TEST_F(TransitionsTest, NegativeDelayIsStoredAsZero) {
  WriteAnimated(R"("animations": [{"animationContext": "Entry", "animation": "Tween", "delay": -2, "duration": 1}])");
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Guide"));
  auto* animator = Record("Guide")->ViewObject->GetComponent<wm::WindowAnimator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->guiAnimation.delay, 0);
  EXPECT_FALSE(game.Logged("Waiting delay started animation: Entry"));
  game.Frame(12);
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(TransitionsTest, AViewWithoutAnimatorLeavesTheManagerReady) {
  Write({Nav("Menu", 1, {"Guide"}), Nav("Guide", 2, {"Menu"}, std::string(", ") + kTransitions)});
  Start("Menu");
  manager->NavigateTo(Id("Guide"));
  EXPECT_TRUE(game.Logged("There are no animator attached to this window.", LogLevel::Error));
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Guide"}));
  manager->Back();
  EXPECT_EQ(Showing(), (std::vector<std::string>{"Menu"}));
}

}  // namespace
}  // namespace windows_test
