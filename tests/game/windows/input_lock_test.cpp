// The input lock that follows the manager's readiness, and the window buttons.

#include <gtest/gtest.h>

#include "game/windows/gui_input.h"
#include "game/windows/input_manager.h"
#include "game/windows/window_buttons.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

using State = wm::InputManager::InputManagerState;
using Lock = wm::InputManagerLockContext;

// Stands for whatever a button does: its count shows how many presses came through the lock.
class Counter : public engine::Component {
 public:
  // Bump is registered by name because the template's action finds its target method by that text.
  static void Describe(engine::TypeBuilder<Counter>& type) { type.Base<engine::Component>().Method("Bump", &Counter::Bump); }
  void Bump() { ++count; }
  int count = 0;
};

class InputLockTest : public WindowsTest {
 protected:
  // Hides the base's function, so the base is called first. Counter has to be registered before a
  // template that uses it is loaded.
  static void SetUpTestSuite() {
    WindowsTest::SetUpTestSuite();
    engine::Register<Counter>("WindowsTests.Counter");
  }
  // Has to run before Start, which reads these files. Both navigation windows and the popup have
  // transitions, so each change keeps the manager busy for several frames; that is the time in
  // which the lock is held.
  void WriteButtons() {
    game.Write("templates/views/buttons.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
        {"$type": "Animator", "controller": "Transitions"}, {"$type": "WindowObject", "windowId": "Gate"}],
      "children": [
        {"name": "Count", "components": [{"$type": "RectTransform"}, {"$type": "Button"}, {"$type": "Counter"},
          {"$type": "InputCallback", "action": [{"target": "./Count", "component": "Counter", "method": "Bump"}]}]},
        {"name": "Close", "components": [{"$type": "ClosePopupComponent", "windowObject": "View"}]},
        {"name": "Back", "components": [{"$type": "BackComponent", "forceBack": true}]},
        {"name": "Go", "components": [{"$type": "NavigateToComponent", "windowToNavigate": "Guide"}]}]})");
    Write({Nav("Menu", 1, {"Guide"}, std::string(", ") + kTransitions, "views/animated"),
           Nav("Guide", 2, {"Menu"}, std::string(", ") + kTransitions, "views/animated"),
           Popup("Gate", std::string(R"(, "canBeDismissed": false, )") + kTransitions, "views/buttons")});
  }
  // Works only once Gate has a view, that is, after NavigateTo: the record and its view are used
  // without a null check.
  engine::SceneObject* Button(const std::string& name) { return Record("Gate")->ViewObject->Find(name); }
};

TEST_F(InputLockTest, ButtonPressesWaitForTheManager) {
  WriteButtons();
  Start("Menu");
  wm::InputManager& input = *wm::InputManager::Instance();
  // Lets Menu's own entry end, so that the lock seen next comes from Gate alone.
  game.Frame(12);
  manager->NavigateTo(Id("Gate"));
  // Checked without a frame in between: the lock is set within NavigateTo itself, so no press can
  // slip in before it.
  EXPECT_EQ(input.State(), State::InputLocked);
  EXPECT_EQ(input.LockedContexts, (std::vector<Lock>{Lock::WindowManagerAnimating}));
  auto* press = Button("Count")->GetComponent<engine::ui::Button>();
  auto* counter = Button("Count")->GetComponent<Counter>();
  // The template names no button for the InputCallback; it found the one on its own object.
  EXPECT_EQ(Button("Count")->GetComponent<wm::InputCallback>()->button.Get(), press);
  // Presses under the lock are logged and dropped, not kept for later. After the unlock one more
  // press brings the count to 1, where queued presses would have made it 3.
  press->Click();
  press->Click();
  EXPECT_EQ(Count("Input locked"), 2);
  EXPECT_EQ(counter->count, 0);
  game.Frame(12);
  EXPECT_EQ(input.State(), State::WaitingForInput);
  press->Click();
  EXPECT_EQ(counter->count, 1);
  EXPECT_TRUE(game.Logged("Executing input action for: Count"));

  // The popup cannot be dismissed, but a forced back closes it.
  Button("Back")->GetComponent<wm::BackComponent>()->Back();
  game.Frame(12);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(game.Logged("Force closing popup: " + Text("Gate")));
}

TEST_F(InputLockTest, CloseAndNavigateButtons) {
  WriteButtons();
  Start("Menu");
  game.Frame(12);
  manager->NavigateTo(Id("Gate"));
  game.Frame(12);
  EXPECT_EQ(Record("Gate")->ViewObject->GetComponent<wm::WindowObject>()->WindowId(), Id("Gate"));
  // Close is deep in Gate's view, and the manager still finds the window it belongs to.
  EXPECT_EQ(manager->IsChildOfWindow(Button("Close")), Id("Gate"));
  // Both requests are made in the same frame, so one has to wait for the other. The 30 frames
  // leave time for the two changes, and both must have taken effect at the end.
  Button("Go")->GetComponent<wm::NavigateToComponent>()->NavigateTo();
  Button("Close")->GetComponent<wm::ClosePopupComponent>()->ClosePopup();
  game.Frame(30);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(History(), (std::vector<std::string>{"Guide", "Menu"}));
}

TEST_F(InputLockTest, AnInputWithoutButtonIsReported) {
  Write({Nav("Menu", 1, {})});
  // An InputCallback on an object without a Button: the error comes while the scene loads, before
  // anyone presses anything.
  game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
    {"name": "Loose", "components": [{"$type": "InputCallback"}]}]})");
  game.Start();
  game.Load("start");
  EXPECT_TRUE(game.Logged("Loose has no button: its presses cannot reach the input lock", LogLevel::Error));
}

TEST_F(InputLockTest, LockContexts) {
  Write({Nav("Menu", 1, {})});
  game.Start();
  game.Load("start");
  wm::InputManager& input = *wm::InputManager::Instance();
  // Adding the same context twice holds it once, so the single removal further down is enough to
  // unlock.
  input.AddLockContext(Lock::Purchasing);
  input.AddLockContext(Lock::Purchasing);
  EXPECT_TRUE(game.Logged("Lock context added: Purchasing"));
  EXPECT_TRUE(game.Logged("Lock context: Purchasing was already active."));
  // True reports the manager as ready. Its own context was not set, which is only logged, and the
  // Purchasing lock stays.
  input.WindowManagerStateChanged(true);  // removes a lock that is not there
  EXPECT_TRUE(game.Logged("Lock context: WindowManagerAnimating wasn't active."));
  EXPECT_EQ(input.State(), State::InputLocked);
  input.RemoveLockContext(Lock::Purchasing);
  EXPECT_EQ(input.State(), State::WaitingForInput);
  EXPECT_TRUE(game.Logged("Waiting for input"));
}

}  // namespace
}  // namespace windows_test
