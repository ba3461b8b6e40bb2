// What a view's logic component hears of its window, and the typed lookups.

#include "game/windows/window_logic.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/windows/window_manager_helper.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

// Keeps each hook call as a short string in call order, so a test can compare a window's whole
// life with one list. The parameter count goes into the "dynamic" note, which tells one
// configuration from another.
class ProbeLogic : public wm::WindowLogic {
 public:
  static void Describe(engine::TypeBuilder<ProbeLogic>& type) { type.Base<wm::WindowLogic>(); }
  void StaticConfigure() override { notes.push_back("static"); }
  void DynamicConfigure(const wm::WindowConfiguration& configuration) override {
    // The note is stored before the throw, so a configuration of two parameters still leaves
    // "dynamic 2" behind. Other counts pass without an error.
    notes.push_back("dynamic " + std::to_string(configuration.parameters.size()));
    if (configuration.parameters.size() == 2) throw std::runtime_error("two is too many");
  }
  void WindowPreShow(wm::Window*, bool forward) override { notes.push_back(forward ? "preshow forward" : "preshow back"); }
  void WindowPreHide(wm::Window*, bool) override { notes.push_back("prehide"); }
  void WindowShown(wm::Window*) override { notes.push_back("shown"); }
  void WindowHidden(wm::Window*) override { notes.push_back("hidden"); }
  void WindowOnForeground(wm::Window*) override { notes.push_back("foreground"); }
  void WindowOnBackground(wm::Window*) override { notes.push_back("background"); }
  std::vector<std::string> notes;
};

// Registered but put in no view template, so a lookup by this type has to miss.
class OtherLogic : public wm::WindowLogic {
 public:
  static void Describe(engine::TypeBuilder<OtherLogic>& type) { type.Base<wm::WindowLogic>(); }
};

class WindowLogicTest : public WindowsTest {
 protected:
  static void SetUpTestSuite() {
    // This static function hides the base fixture's own, so the base registration has to be called
    // by hand before the probe types are added.
    WindowsTest::SetUpTestSuite();
    engine::Register<ProbeLogic>("WindowsTests.ProbeLogic");
    engine::Register<OtherLogic>("WindowsTests.OtherLogic");
  }
  void WriteLogic() {
    game.Write("templates/views/logic.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "ProbeLogic"}]})");
    // The last argument is pasted into the settings object after the unload policy, hence its
    // leading comma. Only Info uses the view with the probe; Home and Card have plain views.
    Write({Nav("Home", 1, {}), Popup("Info", "", "views/logic"), Popup("Card")}, Policy("None", -1), Policy("All", -1),
          R"(, "stopAllRoutines": true, "cancelAllInvokes": true)");
  }
  // The cast is unchecked: it holds because Info's template carries a ProbeLogic and no other
  // logic. Record() must find Info, so call this after Start().
  ProbeLogic* Logic() { return static_cast<ProbeLogic*>(Record("Info")->windowLogic.Get()); }
};

TEST_F(WindowLogicTest, HooksFollowTheWindow) {
  WriteLogic();
  Start("Home");
  manager->NavigateTo(Id("Info"), wm::WindowConfiguration(std::vector<wm::WindowParameter>{7}));
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->window, Record("Info"));
  ASSERT_TRUE(Logic()->Configuration);
  EXPECT_EQ(Logic()->Configuration->parameters, (std::vector<wm::WindowParameter>{7}));
  // Card opens over Info, which sends Info to the background; closing Card brings it to the
  // foreground again.
  manager->NavigateTo(Id("Card"));
  Record("Info")->SetVisibility(wm::WindowVisibility::Background);  // no change: nothing heard
  manager->ClosePopup(Id("Card"));
  manager->ClosePopup(Id("Info"));
  EXPECT_EQ(Logic()->notes, (std::vector<std::string>{"static", "dynamic 1", "preshow forward", "shown", "background",
                                                      "foreground", "prehide", "hidden"}));
  EXPECT_TRUE(game.Logged(Text("Info") + " Stopping all the routines of its window logic."));
  EXPECT_TRUE(game.Logged(Text("Info") + " Cancelling all invokes."));

  // Torn down, it hears nothing until it is shown again.
  Logic()->notes.clear();
  Record("Info")->SetVisibility(wm::WindowVisibility::Background);
  EXPECT_TRUE(Logic()->notes.empty());
}

TEST_F(WindowLogicTest, AFailingConfigurationIsLoggedAndTheShowGoesOn) {
  WriteLogic();
  Start("Home");
  // Two parameters make the probe throw. The failure is logged as an error line and as the
  // exception's own text, and Info still ends up active on the popup stack.
  manager->NavigateTo(Id("Info"), wm::WindowConfiguration(std::vector<wm::WindowParameter>{1, 2}));
  EXPECT_TRUE(game.Logged("Error in window configurator, please check the Configure() method in: ", LogLevel::Error));
  EXPECT_TRUE(game.Logged("two is too many", LogLevel::Exception));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Info"}));
  EXPECT_TRUE(Record("Info")->IsActive());

  // An empty list is still a configuration, so the open popup's logic is called again and notes
  // "dynamic 0".
  manager->Reconfigure(Id("Info"), wm::WindowConfiguration(std::vector<wm::WindowParameter>{}));
  EXPECT_EQ(Logic()->notes.back(), "dynamic 0");
  EXPECT_TRUE(game.Logged("Reconfiguring popup: " + Text("Info")));
  // Home is not the current popup, so the request is refused with a warning.
  manager->Reconfigure(Id("Home"), std::nullopt);
  EXPECT_TRUE(
      game.Logged("The current popup is: " + Text("Info") + " and not " + Text("Home") + " Skipping.", LogLevel::Warning));
}

TEST_F(WindowLogicTest, TypedLookups) {
  WriteLogic();
  Start("Home");
  manager->NavigateTo(Id("Info"));
  wm::Window* info = Record("Info");
  EXPECT_EQ(info->GetWindowLogic<ProbeLogic>(), Logic());
  EXPECT_EQ(info->GetWindowComponent<ProbeLogic>(), Logic());
  // A miss returns null and logs a warning naming the type, here because the attached logic is a
  // ProbeLogic.
  EXPECT_EQ(info->GetWindowLogic<OtherLogic>(), nullptr);
  EXPECT_TRUE(game.Logged("Window: " + Text("Info") + " has no window logic of type WindowsTests.OtherLogic. Returning null.",
                          LogLevel::Warning));
  EXPECT_EQ(info->GetWindowComponent<wm::PopupWindowView>(), nullptr);
  EXPECT_TRUE(
      game.Logged("Window: " + Text("Info") + " has no component of type Trelvix.WindowManager.PopupWindowView. Returning null.",
                  LogLevel::Warning));
  // Home's plain view has no logic at all, which gives a different warning from a logic of the
  // wrong type.
  EXPECT_EQ(Record("Home")->GetWindowLogic<ProbeLogic>(), nullptr);
  EXPECT_TRUE(game.Logged("Window: " + Text("Home") + " has no window logic attached to it. Returning null.", LogLevel::Warning));
  // The view object is found below the manager's owner by the identifier's full text, not by the
  // template's name "View".
  EXPECT_EQ(wm::WindowManagerHelper::FindInHierarchy(&manager->Owner(), Text("Info")), info->ViewObject.Get());
  EXPECT_EQ(wm::WindowManagerHelper::FindInHierarchy(&manager->Owner(), "Nothing"), nullptr);
}

}  // namespace
}  // namespace windows_test
