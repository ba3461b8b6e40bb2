/*
 * Builds small widget trees on a 540 by 960 screen and compares the resulting screen rectangles
 * with numbers worked out by hand, then checks when layout runs at all. Widgets are set up by
 * plain field writes and laid out by game.Frame(), so the tests read rectangles after a frame, not
 * straight after a write. The last three tests count passes through Ui().GetStats() or compare an
 * ordinary frame with ForceUpdateCanvases(), which lays out whether or not something changed.
 * Tables of cases either destroy their panel after each row or let their changes build up in
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

class LayoutTest : public testing_support::UiFixture {
 protected:
  /// A panel with its bottom left at the screen's origin.
  RectTransform* Panel(Vector2 size) { return Widget("Panel", nullptr, size, {0, 0}, {0, 0}, {0, 0}, {0, 0}); }
  // Siblings are created in index order, and the groups place them in that order, so children[i]
  // is the i-th item of the row, column or grid. They keep the default anchors, which matters for
  // a child that the group leaves alone.
  std::vector<RectTransform*> Children(RectTransform* panel, int count, Vector2 size) {
    std::vector<RectTransform*> children;
    children.reserve(count);
    for (int i = 0; i < count; ++i) children.push_back(Widget("Child", &panel->Owner(), size));
    return children;
  }
  /// The screen rectangle of every active widget, in hierarchy order.
  std::vector<Rect> ScreenRects() {
    // Two of these lists can be compared index by index only while the hierarchy keeps its order;
    // a widget added or switched off changes the length, which SameRects takes as a difference.
    std::vector<Rect> rects;
    for (RectTransform* rect : canvasObject->GetComponentsInChildren<RectTransform>()) rects.push_back(rect->ScreenRect());
    return rects;
  }
};

// Compares by position in the list and allows 1e-3 on each of x, y, width and height, so float
// rounding passes but a real move does not. Lists of different length are never the same, and two
// empty ones are.
bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const float apart = std::max({std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y), std::abs(a[i].width - b[i].width),
                                  std::abs(a[i].height - b[i].height)});
    if (apart > 1e-3f) return false;
  }
  return true;
}

TEST_F(LayoutTest, HorizontalGroupsAlignAndShareRoom) {
  // One row of the table: how the group is set up and where its three children must end up. In
  // rows with controlWidth off the children keep the 50 they were created with, and the -1 widths
  // play no part in the expected numbers.
  struct Case {
    TextAnchor alignment;
    bool controlWidth, expandWidth;
    float panelWidth;
    float minWidth, preferredWidth;  ///< of each child, when the group controls it
    float x[3];                      ///< left edges on screen
    float width;
    float bottom;
  };
  // Three children of 50 and two gaps of 10 take 170 of the 280 inside the padding. The 110 left
  // over goes after them, is halved (10 + 55 = 65) or goes before them (10 + 110 = 120).
  // Vertically a child of 40 has 90 to sit in, so its bottom is at 55, 30 or 5. With expansion
  // each child gets (280 - 20) / 3 = 86.667. In the narrow panel 60 remain for the children, a
  // quarter of the way from the minimum sum 30 to the preferred 150: 10 + 0.25 * 40 = 20.
  const Case cases[] = {
      {TextAnchor::UpperLeft, false, false, 300, -1, -1, {10, 70, 130}, 50, 55},
      {TextAnchor::MiddleCenter, false, false, 300, -1, -1, {65, 125, 185}, 50, 30},
      {TextAnchor::LowerRight, false, false, 300, -1, -1, {120, 180, 240}, 50, 5},
      // Spare room goes to the children as flexible shares.
      {TextAnchor::UpperLeft, true, true, 300, 20, 50, {10, 106.667f, 203.333f}, 86.667f, 55},
      // Too little room: between min and preferred.
      {TextAnchor::UpperLeft, true, false, 100, 10, 50, {10, 40, 70}, 20, 55},
  };
  Start();
  for (const Case& c : cases) {
    // The distance from the start of the array is the row's index, so a failure names the row it
    // came from.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    RectTransform* panel = Panel({c.panelWidth, 100});
    auto* group = Add<HorizontalLayoutGroup>(panel);
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    group->childAlignment = c.alignment;
    group->childControlWidth = c.controlWidth;
    group->childForceExpandWidth = c.expandWidth;
    group->childForceExpandHeight = false;
    std::vector<RectTransform*> children = Children(panel, 3, {50, 40});
    for (RectTransform* child : children) {
      auto* element = Add<LayoutElement>(child);
      element->minWidth = c.minWidth;
      element->preferredWidth = c.preferredWidth;
    }
    game.Frame();
    for (int i = 0; i < 3; ++i) {
      const Rect rect = children[static_cast<std::size_t>(i)]->ScreenRect();
      EXPECT_NEAR(rect.x, c.x[i], 1e-3f) << i;
      EXPECT_NEAR(rect.width, c.width, 1e-3f) << i;
      EXPECT_NEAR(rect.y, c.bottom, 1e-3f) << i;
      EXPECT_NEAR(rect.height, 40, 1e-3f) << i;
    }
    // The next row puts its panel at the same place under the same canvas, so this one is
    // destroyed and a frame run before the loop goes on.
    game.Engine().Destroy(&panel->Owner());
    game.Frame();
  }
}

TEST_F(LayoutTest, VerticalGroupsStackDownwardsAndIgnoreWhatAsksToBeIgnored) {
  Start();
  RectTransform* panel = Panel({100, 300});
  auto* group = Add<VerticalLayoutGroup>(panel);
  group->spacing = 10;
  group->childAlignment = TextAnchor::UpperCenter;
  group->childForceExpandHeight = false;
  group->childForceExpandWidth = false;
  std::vector<RectTransform*> children = Children(panel, 4, {40, 50});
  Add<LayoutElement>(children[1])->ignoreLayout = true;
  children[1]->anchoredPosition = {7, 7};
  children[3]->Owner().SetActive(false);
  game.Frame();
  // The first child hangs from the top: 300 - 50 = 250. The third follows directly, 250 - 10 - 50
  // = 190, so the ignored second child takes neither room nor a gap. Centred, a width of 40 in 100
  // starts at 30.
  EXPECT_NEAR(children[0]->ScreenRect().y, 250, 1e-3f);
  EXPECT_NEAR(children[2]->ScreenRect().y, 190, 1e-3f);
  EXPECT_NEAR(children[0]->ScreenRect().x, 30, 1e-3f);
  // Left where it was: the middle of the panel, moved by its own position.
  EXPECT_NEAR(children[1]->ScreenRect().x, 37, 1e-3f);
  // Child 1 keeps its centre anchors: 150 + 7 is its middle, less half its height of 50 gives 132.
  EXPECT_NEAR(children[1]->ScreenRect().y, 132, 1e-3f);
}

// Five cells of 100 with gaps of 10 lie on a pitch of 110, counted down from the panel's top at
// 500. The fourth and fifth cells are enough to tell the constraints and fill directions apart.
TEST_F(LayoutTest, GridsPlaceCellsByTheirConstraint) {
  struct Case {
    GridConstraint constraint;
    GridAxis startAxis;
    int count;
    Vector2 fourth, fifth;  ///< bottom left corners on screen
  };
  // A flexible grid fits three columns into 330 (320 used) whatever the count says, so the fourth
  // cell starts the second row at 500 - 210 = 290. Two fixed rows for five cells also need three
  // columns. Filled by columns instead, the fourth cell ends the second column and the fifth
  // starts the third at x 220. A single column runs past the panel: the fifth cell's bottom is 500
  // - 540 = -40.
  const Case cases[] = {
      {GridConstraint::Flexible, GridAxis::Horizontal, 2, {0, 290}, {110, 290}},
      {GridConstraint::FixedColumnCount, GridAxis::Horizontal, 2, {110, 290}, {0, 180}},
      {GridConstraint::FixedRowCount, GridAxis::Horizontal, 2, {0, 290}, {110, 290}},
      {GridConstraint::FixedRowCount, GridAxis::Vertical, 2, {110, 290}, {220, 400}},
      {GridConstraint::FixedColumnCount, GridAxis::Horizontal, 1, {0, 70}, {0, -40}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    RectTransform* panel = Panel({330, 500});
    auto* grid = Add<GridLayoutGroup>(panel);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startAxis = c.startAxis;
    std::vector<RectTransform*> children = Children(panel, 5, {30, 30});
    game.Frame();
    EXPECT_NEAR(children[3]->ScreenRect().x, c.fourth.x, 1e-3f);
    EXPECT_NEAR(children[3]->ScreenRect().y, c.fourth.y, 1e-3f);
    EXPECT_NEAR(children[4]->ScreenRect().x, c.fifth.x, 1e-3f);
    EXPECT_NEAR(children[4]->ScreenRect().y, c.fifth.y, 1e-3f);
    // The children were made 30 wide, so this shows that the grid sets their size as well as their
    // place.
    EXPECT_NEAR(children[4]->ScreenRect().width, 100, 1e-3f);
    game.Engine().Destroy(&panel->Owner());
    game.Frame();
  }
}

TEST_F(LayoutTest, FittersSizeToContentAndToARatio) {
  Start();
  // A list's content grows with its items: 4 rows of 50, 3 gaps of 10, padding 5 above and below.
  RectTransform* content = Widget("Content", nullptr, {0, 10}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  auto* column = Add<VerticalLayoutGroup>(content);
  column->padding = {0, 0, 5, 5};
  column->spacing = 10;
  // With the group in control of height, each row takes the preferred 50 of its layout element
  // instead of its own 10.
  column->childControlHeight = true;
  column->childForceExpandHeight = false;
  auto* fitter = Add<ContentSizeFitter>(content);
  fitter->verticalFit = FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(Widget("Row", &content->Owner(), {10, 10}));
    Add<LayoutElement>(rows.back())->preferredHeight = 50;
  }
  game.Frame();
  EXPECT_NEAR(content->ScreenRect().height, 240, 1e-3f);
  EXPECT_NEAR(content->ScreenRect().y, 960 - 240, 1e-3f);
  // The top edge is fixed by the anchors and pivot, so the content grows downwards and the last
  // row's bottom stays the padding of 5 above the content's: 240 - 5 = 235 below the screen's top.
  EXPECT_NEAR(rows[3]->ScreenRect().y, 960 - 235, 1e-3f);
  rows[3]->Owner().SetActive(false);
  game.Frame();
  // Without the fourth row, one gap goes too: 3 * 50 + 2 * 10 + 10 = 180.
  EXPECT_NEAR(content->ScreenRect().height, 180, 1e-3f);

  // Min size of an image comes from its layout element.
  RectTransform* badge = Widget("Badge", nullptr, {10, 10});
  Add<ui::Image>(badge);
  Add<LayoutElement>(badge)->minWidth = 70;
  Add<ContentSizeFitter>(badge)->horizontalFit = FitMode::MinSize;

  struct Ratio {
    AspectMode mode;
    float ratio;
    Vector2 given, expected;
  };
  // The ratio is width over height: 200 / 2 = 100 and 300 * 0.5 = 150. With the 540 by 960 canvas
  // as parent, a square fits inside at 540 and covers it at 960, where it sticks out on both
  // sides.
  const Ratio ratios[] = {
      {AspectMode::WidthControlsHeight, 2, {200, 10}, {200, 100}},
      {AspectMode::HeightControlsWidth, 0.5f, {10, 300}, {150, 300}},
      {AspectMode::FitInParent, 1, {10, 10}, {540, 540}},
      {AspectMode::EnvelopeParent, 1, {10, 10}, {960, 960}},
  };
  std::vector<RectTransform*> framed;
  for (const Ratio& r : ratios) {
    framed.push_back(Widget("Framed", nullptr, r.given));
    auto* aspect = Add<AspectRatioFitter>(framed.back());
    aspect->aspectMode = r.mode;
    aspect->aspectRatio = r.ratio;
  }
  game.Frame();
  EXPECT_NEAR(badge->ScreenRect().width, 70, 1e-3f);
  for (std::size_t i = 0; i < framed.size(); ++i) {
    EXPECT_NEAR(framed[i]->ScreenRect().width, ratios[i].expected.x, 1e-3f) << i;
    EXPECT_NEAR(framed[i]->ScreenRect().height, ratios[i].expected.y, 1e-3f) << i;
    // Resizing must happen about the middle, since these widgets are anchored at the centre.
    EXPECT_NEAR(framed[i]->ScreenRect().Center().y, 480, 1e-3f) << i;
  }
}

TEST_F(LayoutTest, OnlyAChangeLaysOutAgain) {
  Start();
  RectTransform* panel = Panel({300, 100});
  Add<HorizontalLayoutGroup>(panel)->childForceExpandWidth = false;
  std::vector<RectTransform*> children = Children(panel, 20, {10, 10});
  game.Frame();
  // Both counters are compared as running totals: equal values after five idle frames mean that no
  // pass ran and no widget was measured again.
  const int passes = Ui().GetStats().layoutPasses, measured = Ui().GetStats().widgetsMeasured;
  game.Frame(5);
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes);
  EXPECT_EQ(Ui().GetStats().widgetsMeasured, measured);

  // Moving the panel only places it again.
  panel->SetAnchoredPosition({40, 0});
  game.Frame();
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes);
  EXPECT_NEAR(children[0]->ScreenRect().x, 40, 1e-3f);

  // A size, an activation and a layout field each bring one pass, and the result is right.
  children[0]->sizeDelta.x = 30;
  game.Frame(3);
  // Three frames but exactly one more pass, so the positions that layout writes do not themselves
  // count as a change that starts another one.
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes + 1);
  EXPECT_NEAR(children[1]->ScreenRect().x, 70, 1e-3f);
  children[0]->Owner().SetActive(false);
  game.Frame(3);
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes + 2);
  EXPECT_NEAR(children[1]->ScreenRect().x, 40, 1e-3f);
  panel->Owner().GetComponent<HorizontalLayoutGroup>()->spacing = 5;
  game.Frame(3);
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes + 3);
  // Child 0 is inactive, so child 1 starts at the panel's 40 and child 2 at 40 + 10 + 5 = 55.
  EXPECT_NEAR(children[2]->ScreenRect().x, 55, 1e-3f);

  // Forcing lays out at once, changed or not.
  ForceUpdateCanvases();
  EXPECT_EQ(Ui().GetStats().layoutPasses, passes + 4);
}

TEST_F(LayoutTest, EveryFieldOfARectangleThatLayoutReadsLaysOutAgain) {
  Start();
  RectTransform* panel = Panel({300, 100});
  RectTransform* child = Widget("Child", &panel->Owner(), {40, 20});
  game.Frame();
  // The edits run in this order and add up, all on the same two widgets. An entry must write a
  // value different from the current one, or there is no change to notice and its count fails.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"anchorMin", [&] { child->anchorMin.y = 0.25f; }},
      {"anchorMax", [&] { child->anchorMax.x = 0.75f; }},
      {"pivot", [&] { child->pivot.x = 0; }},
      {"sizeDelta", [&] { child->sizeDelta.y = 30; }},
      {"the panel's size", [&] { panel->sizeDelta.x = 200; }},
  };
  for (const auto& [name, change] : changes) {
    // Read afresh for each entry, so one failure does not shift the counts expected of those after
    // it.
    const int passes = Ui().GetStats().layoutPasses;
    change();
    game.Frame(2);
    EXPECT_EQ(Ui().GetStats().layoutPasses, passes + 1) << name;
  }
}

// The check keeps a flat copy of each tree between changes of the hierarchy's shape: every kind of such change must
// be seen, so that the frame's rectangles are those that a full layout gives.
TEST_F(LayoutTest, EveryChangeOfTheHierarchyLaysOutLikeAFullLayout) {
  Start();
  RectTransform* panel = Panel({300, 100});
  Add<HorizontalLayoutGroup>(panel)->childForceExpandWidth = false;
  RectTransform* shelf = Widget("Shelf", nullptr, {100, 100}, {0, 300}, {0, 0}, {0, 0}, {0, 0});
  std::vector<RectTransform*> children = Children(panel, 4, {20, 10});
  // Filled in by the entry that adds a component and used by the three after it, so those entries
  // cannot be moved ahead of it. The lambdas capture it by reference and see the value once it is
  // set.
  LayoutElement* element = nullptr;
  game.Frame();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a child deactivated", [&] { children[0]->Owner().SetActive(false); }},
      {"a child activated", [&] { children[0]->Owner().SetActive(true); }},
      {"a child added",
       [&] {
         Widget("Added", &panel->Owner(), {30, 10});
       }},
      {"a child moved under another widget", [&] { children[1]->Owner().SetParent(&shelf->Owner(), false); }},
      {"a component added", [&] { (element = Add<LayoutElement>(children[2]))->ignoreLayout = true; }},
      {"a component disabled", [&] { element->SetEnabled(false); }},
      {"a component enabled", [&] { element->SetEnabled(true); }},
      {"a component destroyed", [&] { game.Engine().Destroy(element); }},
      {"a child destroyed", [&] { game.Engine().Destroy(&children[3]->Owner()); }},
  };
  for (const auto& [name, change] : changes) {
    const std::vector<Rect> before = ScreenRects();
    change();
    game.Frame(2);
    const std::vector<Rect> checked = ScreenRects();
    // The frame's rectangles must be taken before this call, because the forced layout would put
    // right whatever the frame had missed.
    ForceUpdateCanvases();
    EXPECT_TRUE(SameRects(checked, ScreenRects())) << name;
    // Guards the comparison above: a change with no visible effect would match a full layout even
    // if it went unnoticed.
    EXPECT_FALSE(SameRects(checked, before)) << name << " moved nothing";
  }
}

}  // namespace
