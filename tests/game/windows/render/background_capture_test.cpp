// A popup's background captured through its effect camera on a real GL device.

#include <gtest/gtest.h>

#include "engine/render/headless_window.h"
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

class BackgroundCaptureTest : public WindowsTest {};

TEST_F(BackgroundCaptureTest, PictureIsTheScreenDividedByTheFactor) {
  game.Write("templates/effects/red.json",
             R"({"name": "Red", "components": [{"$type": "Camera", "backgroundColor": "#FF0000", "depth": 5}]})");
  game.Write("templates/views/backdrop.json", R"({"name": "View", "components": [{"$type": "RectTransform"}],
    "children": [{"name": "Backdrop", "components": [{"$type": "RectTransform"}, {"$type": "RawImage", "color": "#FFFFFF00"}]}]})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/red")", "views/backdrop")});
  game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
    {"name": "Main", "tag": "MainCamera", "position": [1, 2, -10],
     "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 3}]}]})");
  game.Start();
  testing_support::HeadlessWindow().Attach(game.Engine());
  engine::Screen::Of(game.Engine()) = {1080, 1920};
  game.Load("start");
  manager = wm::WindowManager::Instance().Get();
  manager->Init(Id("Home"));

  manager->NavigateTo(Id("Info"));
  engine::Camera* effect =
      game.FindObject("(singleton) Trelvix.WindowManager.WindowManager")->Find("Red")->GetComponent<engine::Camera>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->orthographic);
  EXPECT_EQ(effect->orthographicSize, 3);
  EXPECT_EQ(effect->Owner().Position(), engine::Vector3(1, 2, -10));
  game.Frame(2);

  auto* info = static_cast<wm::PopupWindow*>(Record("Info"));
  engine::Ref<engine::Texture> picture = info->RenderedEffect;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 540);
  EXPECT_EQ(picture->Height(), 960);
  EXPECT_EQ(picture->Pixels().Pixel(270, 480), 0xFF0000FFu);
  engine::ui::RawImage* backdrop = info->ViewObject->Find("Backdrop")->GetComponent<engine::ui::RawImage>();
  EXPECT_EQ(info->PopupWindowView->backgroundEffectImage.Get(), backdrop);
  EXPECT_EQ(backdrop->texture, picture);
  EXPECT_EQ(backdrop->color, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Info"}));

  manager->ClosePopup(Id("Info"));
  EXPECT_FALSE(picture);  // destroyed at the end of the exit
  EXPECT_EQ(game.FindObject("(singleton) Trelvix.WindowManager.WindowManager")->Find("Red"), nullptr);
}

}  // namespace
}  // namespace windows_test
