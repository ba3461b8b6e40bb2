/*
 * Builds a menu screen purely from content: a drawn picture, a sprite, a button template and a
 * scene that includes the template twice. After one frame it checks where layout put the two
 * buttons, then taps each and reads the counters of a component that the buttons call by name. One
 * button overrides the callbacks of the template and the other keeps them, so the counts show
 * which lists are in force.
 */
#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/input/pointer_targets.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

class Sounds : public Component {
 public:
  static void Describe(TypeBuilder<Sounds>& type) {
    type.Base<Component>().Method("Play", &Sounds::Play).Method("Tap", &Sounds::Tap);
  }
  void Play() { ++plays; }
  void Tap() { ++taps; }
  // Kept apart so that a click and a press sound can be told from each other after a single tap.
  int plays = 0, taps = 0;
};

// The rounded button of the docs: a sliced picture, a label, a click bound by name.
constexpr const char* kButton = R"({"name": "RoundButton",
  "components": [
    {"$type": "Engine.UI.RectTransform", "sizeDelta": [240, 96]},
    {"$type": "Engine.UI.Image", "sprite": "RoundedPanel", "type": "Sliced", "color": "#FFB347"},
    {"$type": "Engine.UI.Button", "onPressSound": [{"target": "Audio", "method": "Tap"}]}],
  "children": [{"name": "Label", "components": [
    {"$type": "Engine.UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-32, -16]},
    {"$type": "Engine.UI.Text", "text": "Play", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]}]})";

// "Play" adds an onClick and repeats the template's onPressSound, while "Quit" takes the template
// as it is and so has a press sound but nothing bound to its click.
constexpr const char* kScene = R"({"objects": [
  {"name": "Audio", "components": [{"$type": "UiContentTests.Sounds"}]},
  {"name": "EventSystem", "components": [{"$type": "Engine.UI.EventSystem"}]},
  {"name": "Canvas", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Canvas"}],
   "children": [
     {"name": "Menu", "components": [
        {"$type": "Engine.UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "Engine.UI.VerticalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
         "childForceExpandWidth": false, "childForceExpandHeight": false,
         "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}],
      "children": [
        {"name": "Play", "template": "ui/round_button",
         "components": [{"$type": "Engine.UI.Button", "onClick": [{"target": "Audio", "method": "Play"}],
                         "onPressSound": [{"target": "Audio", "method": "Tap"}]}]},
        {"name": "Quit", "template": "ui/round_button"}]}]}]})";

class ContentTest : public testing_support::UiFixture {};

TEST_F(ContentTest, AScreenAuthoredFromTemplatesLaysOutAndAnswers) {
  RegisterRenderTypes();
  Register<Sounds>("UiContentTests.Sounds");
  game.Write("art/rounded.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                R"(<rect width="64" height="64" rx="24" fill="#ffffff"/></svg>)");
  // The border of 24 equals the corner radius of the picture, so the rounded parts lie wholly
  // inside the corner slices.
  game.Write("assets/ui.json", R"([
    {"$type": "Engine.Texture", "$name": "RoundedPanelTexture", "file": "art/rounded.svg", "width": 64, "height": 64},
    {"$type": "Engine.UI.Sprite", "$name": "RoundedPanel", "texture": "RoundedPanelTexture", "border": [24, 24, 24, 24]}])");
  game.Write("templates/ui/round_button.json", kButton);
  game.Write("scenes/menu.json", kScene);
  game.Start();
  game.Load("menu");
  game.Frame();

  SceneObject* play = game.FindObject("Canvas/Menu/Play");
  SceneObject* quit = game.FindObject("Canvas/Menu/Quit");
  ASSERT_TRUE(play && quit);
  const Rect playRect = play->GetComponent<RectTransform>()->ScreenRect();
  const Rect quitRect = quit->GetComponent<RectTransform>()->ScreenRect();
  // Two buttons of 240 by 96, 24 apart, centred on the screen.
  EXPECT_NEAR(playRect.width, 240, 1e-3f);
  // Half the width of 240 added to 150 puts the centre at x = 270.
  EXPECT_NEAR(playRect.x, 150, 1e-3f);
  // y grows upwards and is the lower edge. The first child is on top: half the gap of 24 lies on
  // each side of 480, so Play spans 492 to 588 and Quit 372 to 468.
  EXPECT_NEAR(playRect.y, 480 + 12, 1e-3f);
  EXPECT_NEAR(quitRect.y + quitRect.height, 480 - 12, 1e-3f);
  EXPECT_EQ(play->GetComponent<ui::Image>()->sprite->Size(), (Vector2{64, 64}));
  EXPECT_EQ(play->Find("Label")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);

  // The label takes no touches: the button does.
  EXPECT_EQ(game.Engine().State<PointerTargetList>().Hit(playRect.Center()), play);
  Sounds* sounds = game.Find<Sounds>("Audio");
  Tap(playRect.Center());
  EXPECT_EQ(sounds->plays, 1);
  // One tap, one call, although both the template and the scene bind Tap: the scene's list
  // replaces the template's. Joined lists would give 2.
  EXPECT_EQ(sounds->taps, 1);
  Tap(quitRect.Center());
  // Quit has no onClick, so only the press sound from its template is added.
  EXPECT_EQ(sounds->plays, 1);
  EXPECT_EQ(sounds->taps, 2);
}

}  // namespace
