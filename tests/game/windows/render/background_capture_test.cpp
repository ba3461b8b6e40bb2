// A popup's background captured through its effect camera on a real GL device.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/headless_window.h"
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "game/windows/windows_test_support.h"

namespace windows_test {
namespace {

// Runs the capture on a device without a visible window, so that pictures have pixels to read. The
// tests of the popup stack attach no renderer and check the log for the capture.
class BackgroundCaptureTest : public WindowsTest {
 protected:
  /// Starts on a real GL device with the written scene, and shows Home.
  void Launch() {
    // The device is attached after the engine starts and before the scene loads. Init comes last
    // because it shows Home, which needs the manager of the loaded scene.
    game.Start();
    testing_support::HeadlessWindow().Attach(game.Engine());
    game.Load("start");
    manager = wm::WindowManager::Instance().Get();
    manager->Init(Id("Home"));
  }
};

using testing_support::NearColor;

std::string FullScreen() {
  // Anchors from corner to corner with no size added stretch the element over its parent. The text
  // is one component, ready to be joined into a components list.
  return R"({"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
}

TEST_F(BackgroundCaptureTest, PictureIsTheScreenDividedByTheFactor) {
  // The effect camera clears to red, a colour set nowhere else in this scene, so a red pixel tells
  // which camera drew the picture.
  game.Write("templates/effects/red.json",
             R"({"name": "Red", "components": [{"$type": "Camera", "backgroundColor": "#FF0000", "depth": 5}]})");
  // The raw image starts with an alpha of 00, so finding it opaque white at the end shows that the
  // popup's opening changed its colour.
  game.Write("templates/views/backdrop.json", R"({"name": "View", "components": [{"$type": "RectTransform"}],
    "children": [{"name": "Backdrop", "components": [{"$type": "RectTransform"}, {"$type": "RawImage", "color": "#FFFFFF00"}]}]})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/red")", "views/backdrop")});
  // The main camera gets uncommon values, so that finding them on the effect camera below shows
  // they were carried over.
  game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
    {"name": "Main", "tag": "MainCamera", "position": [1, 2, -10],
     "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 3}]}]})");
  game.Start();
  testing_support::HeadlessWindow().Attach(game.Engine());
  // Launch is not used here, because the screen size is set between attaching the device and
  // loading the scene.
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
  // The picture is half the screen in both directions: 1080 / 2 = 540 and 1920 / 2 = 960. The
  // pixel read below, (270, 480), is its centre.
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

// A popup closed at once while its background is taken never shows: its picture goes too.
TEST_F(BackgroundCaptureTest, APopupClosedWhileItsBackgroundIsTakenKeepsNoPicture) {
  game.Write("templates/effects/red.json",
             R"({"name": "Red", "components": [{"$type": "Camera", "backgroundColor": "#FF0000", "depth": 5}]})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/red")")});
  game.Write("scenes/start.json", R"({"objects": [{"name": "Main", "tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
  Launch();

  manager->NavigateTo(Id("Info"));
  manager->ClosePopup(Id("Info"), wm::NavigationActionPriority::ExecuteImmediate);
  // Gives the capture that was under way time to end, the point at which a picture could still be
  // left behind.
  game.Frame(3);
  EXPECT_EQ(Stack(), (std::vector<std::string>{}));
  int pictures = 0;
  for (const engine::Ref<engine::Asset>& asset : game.Engine().assets.All()) {
    // A null reference stops at the first operand and adds 0; a matching asset adds 1.
    pictures += asset && asset->Name().starts_with("WindowManager capture");
  }
  EXPECT_EQ(pictures, 0);
}

TEST_F(BackgroundCaptureTest, PictureIsTheScreenBeneathWithItsInterfaceButNotTheNewPopup) {
  // The shipped blur, with no shade, so that colours can be told apart.
  std::ifstream shader(std::string(NELVA_CONTENT_DIR) + "/resources/shaders/blur.glsl");
  std::stringstream blur;
  blur << shader.rdbuf();
  // A file that cannot be opened leaves the stream empty. Stopping here names the cause, where
  // going on would fail later in the pixel checks.
  ASSERT_FALSE(blur.str().empty());
  game.Write("resources/shaders/blur.glsl", blur.str());
  game.Write("assets/blur.json", R"([{"$type": "Material", "$name": "Blur", "shader": "blur",
    "floats": [{"name": "_Radius", "value": 1.5}], "colors": [{"name": "_Tint", "value": "#00000000"}]}])");
  // The effect camera clears to the same blue as the main camera, so what lies outside the panel
  // is blue in the picture and on screen.
  game.Write("templates/effects/blue.json",
             R"({"name": "Blue", "components": [{"$type": "Camera", "backgroundColor": "#0000FF", "depth": 5}]})");
  // Beneath: a green panel over the lower left quarter of the screen.
  game.Write("templates/views/home.json", R"({"name": "View", "components": [)" + FullScreen() + R"(],
    "children": [{"name": "Panel", "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 0.5],
      "sizeDelta": [0, 0]}, {"$type": "Image", "color": "#00FF00"}]}]})");
  // The popup: its backdrop, and a magenta card in the middle of the right half.
  const std::string backdrop = R"({"name": "Backdrop", "components": [)" + FullScreen() +
                               R"(, {"$type": "RawImage", "color": "#FFFFFF00", "material": "Blur"}]})";
  game.Write("templates/views/card.json", R"({"name": "View", "components": [)" + FullScreen() + R"(], "children": [)" +
                                              backdrop + R"(, {"name": "Card", "components": [{"$type": "RectTransform",
      "anchorMin": [0.75, 0.5], "anchorMax": [0.75, 0.5], "sizeDelta": [100, 100]}, {"$type": "Image", "color": "#FF00FF"}]}]})");
  Write({Nav("Home", 1, {}, "", "views/home"), Popup("Info", R"(, "effect": "effects/blue")", "views/card")});
  game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
    {"name": "Main", "tag": "MainCamera", "components": [{"$type": "Camera", "backgroundColor": "#0000FF"}]}]})");
  game.Start();
  testing_support::HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  manager = wm::WindowManager::Instance().Get();
  manager->Init(Id("Home"));
  // The suite's settings lift the manager, and its canvas with it: here the canvas is the screen.
  manager->Owner().SetPosition(engine::Vector3(0));
  game.Frame(2);

  manager->NavigateTo(Id("Info"));
  game.Frame(2);
  ASSERT_EQ(Showing(), (std::vector<std::string>{"Home", "Info"}));
  engine::Ref<engine::Texture> picture = static_cast<wm::PopupWindow*>(Record("Info"))->RenderedEffect;
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 270);
  const engine::Image& taken = picture->Pixels();
  // In a picture of 270 by 480, with rows counted from the top, the panel fills x 0 to 135 and y
  // 240 to 480. (60, 360) is inside it, (60, 120) above it and (200, 360) to its right.
  EXPECT_EQ(taken.Pixel(60, 360), 0x00FF00FFu) << "the panel beneath, in the lower left";
  EXPECT_EQ(taken.Pixel(60, 120), 0x0000FFFFu);
  EXPECT_EQ(taken.Pixel(200, 360), 0x0000FFFFu);
  // The card is anchored at 0.75 of the width and 0.5 of the height: 0.75 * 270 = 202.5 and 0.5 *
  // 480 = 240, so this pixel is at its middle.
  EXPECT_EQ(taken.Pixel(202, 240), 0x0000FFFFu) << "the new popup's card is not in its own background";

  // On screen the backdrop shows the panel softened behind the card.
  const engine::Image screen = testing_support::HeadlessWindow().Screenshot();
  // The screen is twice the picture's size, 540 by 960, so the panel now fills x 0 to 270 and y
  // 480 to 960. The tolerance allows for small differences from the blur.
  EXPECT_TRUE(NearColor(screen.Pixel(60, 720), 0x00FF00FF, 4));
  EXPECT_TRUE(NearColor(screen.Pixel(60, 240), 0x0000FFFF, 4));
  EXPECT_EQ(screen.Pixel(405, 480), 0xFF00FFFFu);
  // The panel's edge is at x = 270. Were it sharp, blue would be 0 at 266 and green 0 at 273; a
  // softened edge has both colours on both sides.
  for (const int x : {266, 273}) {
    const std::uint32_t edge = screen.Pixel(x, 720);
    // Pixels are packed as red, green, blue and alpha from the high byte down: 0x00FF00FF gives a
    // green of 255 and a blue of 0.
    const int green = static_cast<int>(edge >> 16 & 0xFF), blue = static_cast<int>(edge >> 8 & 0xFF);
    EXPECT_GT(green, 25) << "the panel's edge runs into the sky at " << x;
    EXPECT_GT(blue, 25) << x;
  }
}

// A popup with no capture of its own over one that has a picture: its stacked scrim shows that picture, the world
// without the popup beneath; alone it shows neither.
TEST_F(BackgroundCaptureTest, AStackedPopupsScrimShowsThePictureOfThePopupBeneath) {
  game.Write("templates/effects/red.json",
             R"({"name": "Red", "components": [{"$type": "Camera", "backgroundColor": "#FF0000", "depth": 5}]})");
  // Both children start inactive, so finding them active later shows that they were turned on for
  // the stacked popup.
  game.Write("templates/views/card.json", R"({"name": "View", "components": [)" + FullScreen() +
                                              R"(, {"$type": "NelvaTravel.UI.StackedPopupScrim", "scrim": "./Scrim",
      "scene": "./Scene"}], "children": [
      {"name": "Scrim", "active": false, "components": [)" +
                                              FullScreen() + R"(, {"$type": "Image", "color": "#2F3B5CF8"}]},
      {"name": "Scene", "active": false, "components": [)" +
                                              FullScreen() + R"(, {"$type": "RawImage"}]}]})");
  Write({Nav("Home", 1, {}), Popup("Info", R"(, "effect": "effects/red")"), Popup("Card", "", "views/card")});
  game.Write("scenes/start.json", R"({"objects": [{"name": "Main", "tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
  Launch();
  // The view is looked up at each use, because Card is closed and opened again in between and a
  // kept pointer could be stale.
  const auto view = [this] { return static_cast<wm::PopupWindow*>(Record("Card"))->ViewObject.Get(); };

  // Card opens alone first: there is no popup beneath whose picture could be shown, so both
  // children must stay off.
  manager->NavigateTo(Id("Card"));
  game.Frame(3);
  ASSERT_NE(view(), nullptr);
  EXPECT_FALSE(view()->Find("Scrim")->ActiveSelf());
  EXPECT_FALSE(view()->Find("Scene")->ActiveSelf());
  manager->ClosePopup(Id("Card"));
  game.Frame(3);

  manager->NavigateTo(Id("Info"));
  game.Frame(2);
  manager->NavigateTo(Id("Card"));
  game.Frame(3);
  ASSERT_EQ(Stack(), (std::vector<std::string>{"Card", "Info"}));
  EXPECT_TRUE(view()->Find("Scrim")->ActiveSelf());
  const engine::SceneObject* scene = view()->Find("Scene");
  EXPECT_TRUE(scene->ActiveSelf());
  engine::Ref<engine::Texture> picture = static_cast<wm::PopupWindow*>(Record("Info"))->RenderedEffect;
  ASSERT_TRUE(picture);
  // The scene shows the very texture that Info holds, not a second capture.
  EXPECT_EQ(scene->GetComponent<engine::ui::RawImage>()->texture, picture);
}

}  // namespace
}  // namespace windows_test
