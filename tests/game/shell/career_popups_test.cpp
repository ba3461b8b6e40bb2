#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/careers/ui_popup_next_career.h"
#include "shell_game.h"

namespace shell_test {
namespace {

class CareerPopupsTest : public ShellGame {
 protected:
  /// Captures and lets the popup come: the careers service opens it and hands it the career.
  void CaptureAndOpen(const std::string& hotspot) {
    Capture(hotspot);
    game.Frame(3);
  }
  std::string Portion() { return On<engine::Text>("NextCareer", "Text")->text; }
  float Fill() { return On<engine::ui::Image>("NextCareer", "Bar")->fillAmount; }
};

TEST_F(CareerPopupsTest, TheBarFillsByOneCaptureAndAnnouncesOnlyACompletedCareer) {
  Start(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2", "h3", "h4"], "activeClothes": ["A"]})");
  CaptureAndOpen("h5");  // 2 of 3 toward B
  EXPECT_EQ(Portion(), "1 / 3");
  EXPECT_NEAR(Fill(), 1.0f / 3, 0.05f);
  game.Frame(70);
  EXPECT_EQ(Portion(), "2 / 3");
  EXPECT_FLOAT_EQ(Fill(), 2.0f / 3);
  game.Frame(40);
  EXPECT_EQ(View("NextCareer"), nullptr) << "closed after its extra time";
  EXPECT_TRUE(heard.announced.empty());

  CaptureAndOpen("h6");  // completes B: 3 of 3
  EXPECT_EQ(Portion(), "2 / 3");
  game.Frame(70);
  EXPECT_EQ(Portion(), "3 / 3");
  EXPECT_TRUE(heard.announced.empty()) << "the full bar stays half a second first";
  game.Frame(40);
  EXPECT_EQ(heard.announced, (Names{"B"}));
  EXPECT_EQ(View("NextCareer"), nullptr);
}

TEST_F(CareerPopupsTest, APopupClosedBeforeItsBarEndsStillAnnouncesTheCompletedCareerOnce) {
  Start(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2"]})");
  CaptureAndOpen("h3");  // completes A
  ASSERT_NE(View("NextCareer"), nullptr);
  ClosePopup();
  ASSERT_FALSE(windows->GetWindow(Id("NextCareer"))->IsLoaded());
  EXPECT_EQ(heard.announced, (Names{"A"})) << "otherwise the withdrawn tags never come back";
  game.Frame(120);
  EXPECT_EQ(heard.announced, (Names{"A"}));
}

}  // namespace
}  // namespace shell_test
