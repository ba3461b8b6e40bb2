// The back key over popups: it reaches the popup on top only, and a press made while the manager changes popups
// waits for the one that comes rather than going to nobody.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "game/windows/windows_test_support.h"

namespace shell_test {
namespace {

class ShellBackKeyTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    const std::string animated = std::string(", ") + windows_test::kTransitions;
    Write({windows_test::Nav("Home", 1, {}), windows_test::Popup("Info", "", "views/back_info"),
           windows_test::Popup("Card", animated, "views/back_card")});
    game.Write("assets/back.json", R"([{"$type": "WindowIDAssetGameEvent", "$name": "BackRequest"}])");
    auto view = [](const std::string& id, const std::string& animator) {
      return R"({"name": "View", "components": [{"$type": "RectTransform"},)" + animator +
             R"({"$type": "NelvaTravel.UI.ActionBackPopUp", "iD": {"_Event": "BackRequest"}, "myID": ")" + id +
             R"(", "_onBackButton": [{"target": ".", "component": "Trelvix.WindowManager.BackComponent", "method": "Back"}]},
        {"$type": "Trelvix.WindowManager.BackComponent"}]})";
    };
    game.Write("templates/views/back_info.json", view("Info", ""));
    game.Write("templates/views/back_card.json", view("Card", R"({"$type": "Animator", "controller": "Transitions"},)"));
    game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
      {"name": "Back", "components": [{"$type": "NelvaTravel.UI.MenuExitBackButton", "iD": "BackRequest"}]}]})");
  }
  void PressBack() {
    game.Engine().input.SetKey(engine::Key::Back, true);
    game.Frame();
    game.Engine().input.SetKey(engine::Key::Back, false);
  }
};

TEST_F(ShellBackKeyTest, APressClosesTheTopPopupOnly) {
  Start("Home");
  manager->NavigateTo(Id("Info"));
  manager->NavigateTo(Id("Card"));
  game.Frame(12);
  PressBack();
  game.Frame(12);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Info"});
  PressBack();
  game.Frame(2);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(ShellBackKeyTest, APressInTheFrameAPopupClosesReachesThePopupThatComesNext) {
  Start("Home");
  manager->NavigateTo(Id("Info"));
  game.Frame(2);
  // Info goes and Card takes its place; Card answers the key only once it shows, after its entry.
  manager->ClosePopup(Id("Info"));
  manager->NavigateTo(Id("Card"));
  PressBack();
  game.Frame(12);
  EXPECT_TRUE(Stack().empty()) << "the press waited for Card and closed it";
  EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace shell_test
