/*
 * Checks how anchors, pivot, position and size become a rectangle in screen pixels, and how that
 * follows the parent and the scene object. Geometry is read after a frame has placed the widgets,
 * while visibility is asked for directly after a switch. Some checks go through PointerTargetList
 * as well, which has to agree with the widget's own answer.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_targets.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Four separate checks that do not stop the test, so a failure shows which of the numbers is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public testing_support::UiFixture {};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceWidgetsInScreenPixels) {
  // Here world is where the object itself lands, which is the pivot's point and not the
  // rectangle's corner or centre.
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect screen;
    Vector2 world;
  };
  // With both anchors at one point, size is the widget's own: the third pivot is at (540 - 10, 960
  // - 20) = (530, 940), and the rectangle extends left and down from it. With anchors apart, size
  // is added to the span between them: 540 - 40 = 500 wide in the fourth, 270 + 10 = 280 in the
  // last, whose left edge is 135 + 5 = 140.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}, {270, 480}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {10, 20}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890, 100, 50}, {530, 940}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 500, 860}, {270, 480}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 840, 540, 120}, {270, 960}},
      {{0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {5, 6}, {10, 0}, {140, 6, 280, 480}, {140, 6}},
  };
  Start();
  std::vector<RectTransform*> widgets;
  for (const Case& c : cases) widgets.push_back(Widget("W", nullptr, c.size, c.position, c.anchorMin, c.anchorMax, c.pivot));
  game.Frame();
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRect(widgets[i]->ScreenRect(), cases[i].screen);
    EXPECT_NEAR(widgets[i]->Owner().Position().x, cases[i].world.x, 1e-3f);
    EXPECT_NEAR(widgets[i]->Owner().Position().y, cases[i].world.y, 1e-3f);
    // The script player's view of the same widget.
    const std::optional<Rect> seen = game.Engine().State<PointerTargetList>().ScreenRect(widgets[i]->Owner());
    // Stops here when there is no value, as the next line dereferences it.
    ASSERT_TRUE(seen.has_value());
    ExpectRect(*seen, cases[i].screen);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndMovesOfTheObjectAreKept) {
  Start();
  RectTransform* parent = Widget("Parent", nullptr, {100, 50}, {10, 20}, {0, 0}, {0, 0}, {0, 0});
  RectTransform* child = Widget("Child", &parent->Owner(), {20, 10}, {5, 0}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f});
  game.Frame();
  // The anchor is the middle of the parent's right edge, (110, 45). Moved by 5, the pivot on the
  // child's left edge is at 115, and half its height below 45 gives 40.
  ExpectRect(child->ScreenRect(), {115, 40, 20, 10});

  // Code that moves the object (a list re-centring its content) moves the widget, as a change of its position.
  child->Owner().localPosition.x += 30;
  game.Frame();
  // The 30 added to the object ends up in the anchored position, 5 + 30, so later placing keeps
  // the move.
  EXPECT_FLOAT_EQ(child->anchoredPosition.x, 35);
  ExpectRect(child->ScreenRect(), {145, 40, 20, 10});

  // A turned and scaled parent takes its children's corners with it.
  parent->Owner().localScale = Vector3{2, 2, 1};
  game.Frame();
  ExpectRect(parent->ScreenRect(), {10, 20, 200, 100});
  const std::array<Vector3, 4> corners = child->WorldCorners();
  // Scaling happens about the parent's pivot at (10, 20). The child's left edge was 135 from it
  // and its top 30, and both distances double.
  EXPECT_NEAR(corners[0].x, 10 + 2 * 135, 1e-3f);
  EXPECT_NEAR(corners[2].y, 20 + 2 * 30, 1e-3f);
}

TEST_F(RectTransformTest, HiddenOrFadedWidgetsHaveNoScreenRect) {
  Start();
  RectTransform* panel = Widget("Panel", nullptr, {100, 100});
  game.Frame();
  PointerTargetList& targets = game.Engine().State<PointerTargetList>();
  EXPECT_TRUE(targets.ScreenRect(panel->Owner()).has_value());
  panel->Owner().SetActive(false);
  EXPECT_FALSE(targets.ScreenRect(panel->Owner()).has_value());
  // Switched back on so that the disabled canvas alone accounts for the missing rectangle below.
  panel->Owner().SetActive(true);
  canvas->SetEnabled(false);
  EXPECT_FALSE(targets.ScreenRect(panel->Owner()).has_value());
}

}  // namespace
