#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/input/pointer_targets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

/// Counts what it hears.
class Listener : public Component {
 public:
  static void Describe(TypeBuilder<Listener>& type) { type.Base<Component>(); }
  void Clicked() { ++clicks; }
  void Changed(bool on) { values.push_back(on); }
  void Scrolled(Vector2 position) { positions.push_back(position); }
  int clicks = 0;
  std::vector<Vector2> positions;
  std::vector<bool> values;
};

class InteractionTest : public testing_support::UiFixture {
 protected:
  RectTransform* Picture(const char* name, SceneObject* parent, Vector2 size, Vector2 position = {0, 0}) {
    RectTransform* rect = Widget(name, parent, size, position);
    Add<ui::Image>(rect);
    return rect;
  }
  SceneObject* HitAt(Vector2 point) { return game.Engine().State<PointerTargetList>().Hit(point); }
  Listener* listener = nullptr;
};

TEST_F(InteractionTest, TouchesReachTheTopmostGraphicThatTakesThem) {
  Start();
  RectTransform* below = Picture("Below", nullptr, {200, 200});
  RectTransform* above = Picture("Above", nullptr, {100, 100});
  SceneObject* otherCanvas = game.Engine().CreateObject("Popup");
  otherCanvas->AddComponent<RectTransform>();
  auto* popup = otherCanvas->AddComponent<Canvas>();
  popup->sortingOrder = 5;
  RectTransform* cover = Picture("Cover", otherCanvas, {50, 50});
  game.Frame();
  const Vector2 center{270, 480};

  // Later siblings are drawn over earlier ones; a canvas of higher order over both.
  EXPECT_EQ(HitAt(center), &cover->Owner());
  EXPECT_EQ(HitAt(center + Vector2{40, 0}), &above->Owner());
  EXPECT_EQ(HitAt(center + Vector2{80, 0}), &below->Owner());
  EXPECT_EQ(HitAt(center + Vector2{120, 0}), nullptr);
  popup->sortingOrder = -1;
  EXPECT_EQ(HitAt(center), &above->Owner());

  // Graphics that are no targets, and groups that do not block, let touches through.
  above->Owner().GetComponent<ui::Image>()->raycastTarget = false;
  EXPECT_EQ(HitAt(center), &below->Owner());
  above->Owner().GetComponent<ui::Image>()->raycastTarget = true;
  Add<CanvasGroup>(above)->blocksRaycasts = false;
  EXPECT_EQ(HitAt(center), &below->Owner());
  // Everything under the point, topmost first: the popup's canvas is below the other one now.
  const std::vector<Graphic*> all = Ui().RaycastAll(center);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(&all[0]->Owner(), &below->Owner());
  EXPECT_EQ(&all[1]->Owner(), &cover->Owner());

  // A canvas inside another draws in place, unless it sorts by itself.
  RectTransform* overlay = Widget("Overlay", nullptr, {540, 960}, {0, 0}, {0, 0}, {1, 1});
  overlay->Owner().SetParent(canvasObject, false);
  auto* nested = Add<Canvas>(overlay);
  RectTransform* badge = Picture("Badge", &overlay->Owner(), {20, 20}, {0, 0});
  // Put the overlay first among the canvas's children: drawn in place, it is below everything else.
  game.Engine().CreateObject("Shuffle", canvasObject);
  for (SceneObject* later : {&below->Owner(), &above->Owner()}) {
    later->SetParent(nullptr, false);
    later->SetParent(canvasObject, false);
  }
  EXPECT_EQ(HitAt(center), &below->Owner());
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  EXPECT_EQ(HitAt(center), &badge->Owner());

  // A mask takes touches only inside itself for what is under it.
  RectTransform* window = Widget("Window", nullptr, {60, 60}, {0, 200});
  Add<Mask>(window);
  RectTransform* inside = Picture("Inside", &window->Owner(), {300, 300});
  EXPECT_EQ(HitAt({270, 680}), &inside->Owner());
  EXPECT_EQ(HitAt({270 + 100, 680}), nullptr);
}

TEST_F(InteractionTest, AButtonClicksOnPressAndReleaseAndAnswersWithMotion) {
  Start();
  RectTransform* rect = Picture("Play", nullptr, {120, 60});
  auto* button = Add<Button>(rect);
  listener = game.Engine().CreateObject("Listener")->AddComponent<Listener>();
  button->clicked.Add({listener, &Listener::Clicked});
  game.Frame();

  Input& input = game.Engine().input;
  input.PressFinger(0, {270, 480});
  game.Frame(3);
  EXPECT_LT(button->PressScale(), 1.0f);
  EXPECT_LT(rect->ScreenRect().width, 120);
  EXPECT_EQ(listener->clicks, 0);
  input.ReleaseFinger(0, {275, 485});
  game.Frame(10);
  EXPECT_EQ(listener->clicks, 1);
  EXPECT_FLOAT_EQ(button->PressScale(), 1.0f);
  EXPECT_FLOAT_EQ(rect->Owner().localScale.x, 1.0f);

  // Released elsewhere: no click.
  input.PressFinger(0, {270, 480});
  game.Frame();
  input.MoveFinger(0, {100, 100});
  game.Frame();
  input.ReleaseFinger(0, {100, 100});
  game.Frame();
  EXPECT_EQ(listener->clicks, 1);

  // Not interactable, by itself or by a group above it.
  auto* group = Add<CanvasGroup>(rect);
  group->interactable = false;
  Tap({270, 480});
  EXPECT_EQ(listener->clicks, 1);
  group->interactable = true;
  Tap({270, 480});
  EXPECT_EQ(listener->clicks, 2);

  // A scale of its own (a popup popping in) comes back after the press.
  rect->Owner().localScale = Vector3{1.5f};
  Tap({270, 480});
  game.Frame(10);
  EXPECT_FLOAT_EQ(rect->Owner().localScale.x, 1.5f);
}

TEST_F(InteractionTest, TogglesInAGroupKeepOneOn) {
  Start();
  auto* group = Add<ToggleGroup>(Widget("Group", nullptr, {10, 10}, {0, -300}));
  listener = game.Engine().CreateObject("Listener")->AddComponent<Listener>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    RectTransform* rect = Picture("Option", nullptr, {80, 80}, {static_cast<float>(i - 1) * 100, 0});
    RectTransform* tick = Picture("Tick", &rect->Owner(), {40, 40});
    tick->Owner().GetComponent<ui::Image>()->raycastTarget = false;
    auto* toggle = rect->Owner().AddComponent<Toggle>();
    toggle->graphic = tick->Owner().GetComponent<ui::Image>();
    toggle->group = group;
    toggle->valueChanged.Add({listener, &Listener::Changed});
    toggle->SetEnabled(false);
    toggle->SetEnabled(true);
    toggles.push_back(toggle);
  }
  game.Frame();
  Tap({170, 480});
  EXPECT_TRUE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[0]->graphic->Enabled());
  Tap({370, 480});
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_FALSE(toggles[0]->graphic->Enabled());
  EXPECT_TRUE(toggles[2]->isOn);
  // The last one on stays on, unless the group allows none.
  Tap({370, 480});
  EXPECT_TRUE(toggles[2]->isOn);
  group->allowSwitchOff = true;
  Tap({370, 480});
  EXPECT_FALSE(toggles[2]->isOn);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(listener->values, (std::vector<bool>{true, false, true, false}));
}

/// A vertical list 200 by 200 in the middle of the screen, 1000 high, with a button in its first row.
class ScrollTest : public InteractionTest {
 protected:
  void Build(MovementType movement) {
    Start();
    RectTransform* view = Picture("List", nullptr, {200, 200});
    Add<Mask>(view);
    content = Widget("Content", &view->Owner(), {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    RectTransform* row = Picture("Row", &content->Owner(), {200, 100}, {0, -50});
    row->anchorMin = row->anchorMax = {0.5f, 1};
    button = Add<Button>(row);
    listener = game.Engine().CreateObject("Listener")->AddComponent<Listener>();
    button->clicked.Add({listener, &Listener::Clicked});
    scroll = Add<ScrollRect>(view);
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = movement;
    scroll->valueChanged.Add({listener, &Listener::Scrolled});
    game.Frame();
  }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  Button* button = nullptr;
};

TEST_F(ScrollTest, ADragScrollsGlidesOnAndTakesThePressFromTheButton) {
  Build(MovementType::Elastic);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  Drag({270, 520}, {270, 620}, 5);
  EXPECT_EQ(listener->clicks, 0);
  const float released = content->anchoredPosition.y;
  EXPECT_GE(released, 100);
  EXPECT_GT(scroll->Velocity().y, 500);
  game.Frame(10);
  EXPECT_GT(content->anchoredPosition.y, released + 20);
  game.Frame(300);
  EXPECT_EQ(scroll->Velocity(), Vector2{0});
  const float rest = content->anchoredPosition.y;
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - rest / 800, 1e-4f);
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.875f);
  // Every step of the way was reported, ending where it rests.
  ASSERT_GT(listener->positions.size(), 10u);
  EXPECT_FLOAT_EQ(listener->positions.back().y, scroll->VerticalNormalizedPosition());

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3f);
  scroll->SetVerticalNormalizedPosition(1);

  // Pulled past the top, it springs back; a tap is a click.
  Drag({270, 520}, {270, 420}, 5);
  EXPECT_LT(content->anchoredPosition.y, -10);
  EXPECT_GT(content->anchoredPosition.y, -100);  // pulled less than the finger moved
  game.Frame(120);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
  Tap({270, 540});
  EXPECT_EQ(listener->clicks, 1);
}

TEST_F(ScrollTest, AClampedListStopsAtItsEnds) {
  Build(MovementType::Clamped);
  Drag({270, 520}, {270, 420}, 5);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  Drag({270, 380}, {270, 580}, 2);
  game.Frame(600);
  EXPECT_LE(content->anchoredPosition.y, 800 + 1e-3f);
  EXPECT_GE(scroll->VerticalNormalizedPosition(), -1e-4f);
}

}  // namespace
